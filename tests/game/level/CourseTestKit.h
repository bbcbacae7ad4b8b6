#pragma once
// The real level scene, as the menu hands it over: an engine with physics
// and an in-memory store, a level and vehicle picked, the help already seen.
// Tests step it frame by frame and read the controllers directly.
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"

namespace tr {
class Object;
class VehicleController;
}  // namespace tr

namespace course_test {

class LevelFixture {
 public:
  LevelFixture(int level, bool withoutChain, int vehicle = 0);
  ~LevelFixture();

  void Frames(int count);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Dismisses the instruction panel and lets the 3-2-1 run out to "GO.!".
  void ToGo();
  // The player's vehicle drives itself along the course (keeping pace on the chain).
  void Autopilot();
  // Runs until `done` holds or `seconds` pass; returns whether it held.
  template <class Done>
  bool RunUntil(float seconds, Done done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      if (done()) return true;
    }
    return false;
  }

  tr::VehicleController* Player() const;
  tr::VehicleController* Ai() const;
  tr::Object& Body() const;  // the player's drivable body
  tr::Object* Chain() const;
  tr::Object& Gate(const char* name) const;  // "Finish", "SavePoint1" ... of the level played
  int JointedLinks() const;

  // Puts a vehicle on the target's pose at rest, as the scripts' place does.
  static void Place(tr::Object& vehicle, const tr::Object& target);
  // Steers off the road at full throttle until the car touches the terrain
  // (the crash latch is set); false when it never did within 8 s.
  bool Crash();
  // Sounds of that clip index played since the fixture began.
  static int Sounds(int index);

  tr::Engine engine;
  tr::PhysicsWorld physics{engine};
  tr::KeyValueStore store{":memory:"};

 private:
  // The menu's hand-offs, as they were before this fixture took them over.
  struct HandOff {
    HandOff();
    void Restore() const;
    bool cameFromMenu;
    int level;
    bool withoutChain;
    int vehicle;
  };
  HandOff saved_;
  tr::Services services_;
};

}  // namespace course_test
