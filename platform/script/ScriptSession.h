#pragma once
// Runs a script against an engine. Commands run between frames; only the
// ones that advance time run frames, each exactly 1/60 s of real time. The
// session stamps the trace: frames count from 1 at the first `start` (0
// before it) and `time` is the frame's index from there over 60 (frame 1 at
// 0 s, frame 61 at 1 s), computed by division rather than summed, so it
// reads as the same short decimal on every run. It writes "scene" and "store" events itself (the scene manager and
// the store tell it) and an "expect" event (line, pass or fail) for every
// check.
//
// A failed check prints "FILE:LINE: expected ..., found ..." to stderr and
// the session goes on to the end. Run returns 0 when every check held, 1
// when one failed, 2 when the script was unusable (nothing ran).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Trace.h"

namespace tr {

class CheckFailure;
class Engine;
class ScriptCommand;
class World;

class ScriptSession {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  ScriptSession(Engine& engine, std::uint64_t seed);
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;

  int Run(std::string_view text, const std::string& fileName);

  // What commands use.
  Engine& engine() const { return engine_; }
  World& world() const;
  const std::string& fileName() const { return fileName_; }
  std::int64_t frame() const { return frame_; }
  double time() const { return frame_ > 0 ? static_cast<double>(frame_ - 1) / 60.0 : 0.0; }
  bool started() const { return started_; }

  // Loads the scene at once (its created and enabled hooks run here), then runs one frame.
  void Start(const std::string& sceneName);
  void RunFrames(std::int64_t count);
  // Runs frames until `done` holds, checking before each; false when `maxFrames` ran without it.
  bool RunFramesUntil(const std::function<bool()>& done, std::int64_t maxFrames);
  void Seed(std::uint64_t seed);

  void Mark();
  std::span<const TraceEvent> EventsSinceMark() const;

  void Pass(int line);
  void Fail(int line, const CheckFailure& failure);
  int failures() const { return failures_; }

  // Runs before every frame's physics steps (driving input, autopilots).
  void AddFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }
  // Per-session state of an extension command, created on first use.
  template <class T>
  T& State();

 private:
  void RunCommand(const ScriptCommand& command);
  void StepFrame();
  void InstallHooks();
  void RemoveHooks();

  Engine& engine_;
  std::uint64_t seed_;
  std::string fileName_;
  std::int64_t frame_ = 0;
  bool started_ = false;
  size_t mark_ = 0;
  int failures_ = 0;
  std::vector<std::function<void()>> frameHooks_;
  std::function<void()> previousBeforeFrame_;
  std::function<void(const std::string&)> previousSceneLoaded_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

template <class T>
T& ScriptSession::State() {
  std::shared_ptr<void>& slot = states_[std::type_index(typeid(T))];
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

}  // namespace tr
