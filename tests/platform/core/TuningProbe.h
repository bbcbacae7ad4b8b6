#pragma once
// A component with a field of every type reflection supports, class-wide
// fields, a constant and operations of every kind, for the reflection tests.
#include <string>
#include <vector>

#include "tests/platform/core/CoreTestKit.h"

namespace tr::coretest {
enum class RaceMode { Idle = 0, Racing = 2, Finished = 5 };
}  // namespace tr::coretest

TR_ENUM(tr::coretest::RaceMode, {"Idle", 0}, {"Racing", 2}, {"Finished", 5})

namespace tr::coretest {

class TuningProbe : public Component {
  TR_COMPONENT(TuningProbe)

 public:
  bool boost = false;
  int laps = 3;
  float speed = 1.5f;
  std::string driver = "Ann";
  RaceMode mode = RaceMode::Idle;
  Vec3 offset;
  Color tint;
  Object* target = nullptr;
  Probe* probe = nullptr;
  std::vector<int> checkpoints;
  std::vector<std::string> names;
  std::vector<Vec3> path;

  static int raceCount;
  static bool Muted() { return muted; }
  static void SetMuted(bool value) { muted = value; }
  static bool muted;

  float Grip() const { return grip; }
  void SetGrip(float value) { grip = Clamp01(value); }
  float grip = 0.5f;

  float speedSeenByAwake = -1;
  void Awake() override { speedSeenByAwake = speed; }

  void Reset() { laps = 0; }
  void AddLaps(int n) { laps += n; }
  void SetSpeed(float value) { speed = value; }
  void Rename(std::string value) { driver = std::move(value); }
  Routine Celebrate() {
    driver = "celebrating";
    co_await NextFrame{};
    driver = "done";
  }
  static void CountRace() { ++raceCount; }
};

// Derived, to check that bases' fields, operations and presets carry over.
class FastTuningProbe : public TuningProbe {
  TR_COMPONENT(FastTuningProbe)
};

}  // namespace tr::coretest
