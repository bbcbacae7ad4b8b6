/*
 * Runs a script's commands in order against an engine and turns the outcome into an exit code. The
 * constructor hooks the session into the engine's callbacks, the store and the shared trace, and
 * the destructor unhooks it, so the engine must outlive the session. Commands advance frame_,
 * which the trace reads through its sources, and failed checks add to failures_, which decides
 * Run's result.
 */
#include "platform/script/ScriptSession.h"

#include <iostream>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptValidator.h"
#include "platform/store/KeyValueStore.h"

namespace tr {

ScriptSession::ScriptSession(Engine& engine, std::uint64_t seed) : engine_(engine), seed_(seed) { InstallHooks(); }

ScriptSession::~ScriptSession() { RemoveHooks(); }

World& ScriptSession::world() const { return engine_.world(); }

void ScriptSession::InstallHooks() {
  Trace& trace = Trace::Shared();
  trace.frameSource = [this] { return frame_; };
  trace.timeSource = [this] { return time(); };
  previousSceneLoaded_ = engine_.scenes().onSceneLoaded;
  // The "scene" event is written before the earlier handler runs, so events that handler emits
  // come after it.
  engine_.scenes().onSceneLoaded = [this](const std::string& name) {
    Trace::Shared().Emit("scene", {name});
    if (previousSceneLoaded_) previousSceneLoaded_(name);
  };
  previousBeforeFrame_ = engine_.beforeFrame;
  // The earlier callback runs first, then the hooks in the order they were added.
  engine_.beforeFrame = [this] {
    if (previousBeforeFrame_) previousBeforeFrame_();
    for (const auto& hook : frameHooks_) hook();
  };
  if (KeyValueStore* store = engine_.store()) {
    store->SetListener([](std::string_view key, const KeyValueStore::Value& value) {
      Value written = std::holds_alternative<int>(value) ? Value(std::get<int>(value)) : Value(std::get<std::string>(value));
      Trace::Shared().Emit("store", {std::string(key), std::move(written)});
    });
  }
}

// Puts back the callbacks saved at construction, so sessions sharing an engine must end in the
// reverse order of their creation.
void ScriptSession::RemoveHooks() {
  Trace& trace = Trace::Shared();
  trace.frameSource = nullptr;
  trace.timeSource = nullptr;
  engine_.scenes().onSceneLoaded = previousSceneLoaded_;
  engine_.beforeFrame = previousBeforeFrame_;
  if (KeyValueStore* store = engine_.store()) store->SetListener(nullptr);
}

int ScriptSession::Run(std::string_view text, const std::string& fileName) {
  fileName_ = fileName;
  ParsedScript script = ScriptParser::Parse(text, fileName);
  // Names are checked only when every line could be read, so one run reports unreadable lines or
  // unknown names, not both.
  if (script.Usable()) ScriptParser::Validate(script, ScriptValidator(engine_.scenes()));
  if (!script.Usable()) {
    for (const std::string& error : script.errors) std::cerr << error << '\n';
    return 2;
  }
  Seed(seed_);
  // The trace is emptied before the start hooks run, so events they emit are kept and lie after
  // the mark.
  Trace::Shared().Clear();
  mark_ = 0;
  for (const auto& start : ScriptRegistry::Get().SessionStarts()) start(*this);
  for (const auto& command : script.commands) RunCommand(*command);
  if (failures_ > 0) {
    std::cerr << fileName_ << ": " << failures_ << (failures_ == 1 ? " check" : " checks") << " failed\n";
  }
  return failures_ > 0 ? 1 : 0;
}

void ScriptSession::RunCommand(const ScriptCommand& command) {
  try {
    command.Run(*this);
  } catch (const CheckFailure& failure) {
    Fail(command.line, failure);
  } catch (const std::exception& error) {
    // The game threw out of a hook: the line failed, the session goes on.
    Fail(command.line, CheckFailure("the line to run", std::string("an error: ") + error.what()));
  }
}

void ScriptSession::StepFrame() {
  // Frames run before the first Start are not counted, so their events keep frame 0 and time 0.
  if (started_) ++frame_;
  engine_.Frame(kFrameSeconds);
}

void ScriptSession::Start(const std::string& sceneName) {
  started_ = true;
  // Raised before the load so that events from the scene's created and enabled hooks carry the
  // number of the frame run below: 1, at time 0, for a first Start. That frame calls the engine
  // directly, as StepFrame would raise the number again.
  ++frame_;
  if (!engine_.scenes().LoadSceneNow(sceneName)) {
    throw CheckFailure("a scene of the build list", "\"" + sceneName + "\"");
  }
  engine_.Frame(kFrameSeconds);
}

void ScriptSession::RunFrames(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) StepFrame();
}

bool ScriptSession::RunFramesUntil(const std::function<bool()>& done, std::int64_t maxFrames) {
  // With maxFrames 2, `done` is asked up to three times around two frames; with 0 it is asked once
  // and no frame runs.
  for (std::int64_t ran = 0;; ++ran) {
    if (done()) return true;
    if (ran >= maxFrames) return false;
    StepFrame();
  }
}

void ScriptSession::Seed(std::uint64_t seed) { engine_.random().Seed(seed); }

void ScriptSession::Mark() { mark_ = Trace::Shared().Events().size(); }

std::span<const TraceEvent> ScriptSession::EventsSinceMark() const {
  const std::vector<TraceEvent>& events = Trace::Shared().Events();
  // A mark past the end, as after the trace is cleared, gives an empty span. The span views the
  // trace's own vector, so use it before more events are added.
  size_t from = mark_ <= events.size() ? mark_ : events.size();
  return std::span<const TraceEvent>(events).subspan(from);
}

void ScriptSession::Pass(int line) { Trace::Shared().Emit("expect", {line, "pass"}); }

void ScriptSession::Fail(int line, const CheckFailure& failure) {
  ++failures_;
  std::cerr << fileName_ << ":" << line << ": " << failure.what() << '\n';
  Trace::Shared().Emit("expect", {line, "fail"});
}

}  // namespace tr
