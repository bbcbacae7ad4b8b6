#pragma once
// Shared pieces of the core runtime tests: a journal of hook calls and a probe
// component that writes every hook it receives into it, so a test can compare
// the exact order the engine drives things in.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"

namespace tr::coretest {

// Lines of the form "label:Hook", in the order they happened.
class Journal {
 public:
  void Add(std::string line) { lines.push_back(std::move(line)); }
  void Clear() { lines.clear(); }
  size_t Count(std::string_view line) const;
  // The lines whose hook is one of `hooks`, in order.
  std::vector<std::string> Only(std::initializer_list<std::string_view> hooks) const;
  // Index of the first line equal to `line`, or -1.
  int IndexOf(std::string_view line) const;

  std::vector<std::string> lines;
};

Journal& TheJournal();

class Probe : public Component {
  TR_COMPONENT(Probe)

 public:
  Probe() = default;
  explicit Probe(std::string probeLabel) : label(std::move(probeLabel)) {}

  std::string label;  // journal prefix; the object's name when empty
  // Runs after a hook is written down, so a test can act from inside a hook.
  std::function<void(Probe&, std::string_view)> react;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // Operations reachable by name.
  void Ping() { Note("Ping"); }
  void Pong() { Note("Pong"); }
  void Count(int n) { Note("Count " + std::to_string(n)); }
  void Scale(float f) { Note("Scale " + FormatNumber(f)); }
  void Say(std::string text) { Note("Say " + text); }
  Routine Blink();  // notes "Blink" now and "Blinked" a frame later

  void Note(std::string_view hook);
  std::string Label() const;
};

// Vector and rotation checks with a tolerance; two rotations are the same
// when they turn every axis the same way.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f);
void ExpectSameRotation(Quat actual, Quat expected);

// A frame of 1/60 s, the rate the game runs at.
inline constexpr double kFrame = 1.0 / 60.0;

// A physics stand-in that writes each step into the journal.
class JournalPhysics : public PhysicsSystem {
 public:
  void Step(float dt) override;
  std::vector<float> steps;
};

}  // namespace tr::coretest
