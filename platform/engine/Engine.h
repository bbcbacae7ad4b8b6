#pragma once
// The engine: owns the world, the clock, the scheduler, tweens, scenes and
// input, and runs the frame loop. One engine runs at a time; game code
// reaches its parts through their static read-outs (Time, Input, ...).
//
// Frame order:
//   1. input edges for this frame
//   2. downloads finished since the last frame are delivered, then the ad
//      networks' events handed over since then
//   3. 0..n physics steps: every component's physics step, the simulation,
//      then trigger and collision callbacks
//   4. every component's frame step
//   5. routines that are due resume, then delayed calls that are due run
//   6. every component's late step
//   7. tweens advance
//   8. destroys and scene loads requested during the frame take effect
#include <functional>
#include <memory>

#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace tr {

class KeyValueStore;
struct Services;

// The simulation behind physics bodies; the physics layer plugs in here.
class PhysicsSystem {
 public:
  virtual ~PhysicsSystem() = default;
  virtual void Step(float dt) = 0;  // simulate, then deliver trigger and collision callbacks
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void Frame(double realDelta);

  World& world() { return world_; }
  Time& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  TweenManager& tweens() { return tweens_; }
  SceneManager& scenes() { return scenes_; }
  Input& input() { return input_; }
  Random& random() { return Random::Shared(); }

  void SetPhysics(PhysicsSystem* physics) { physics_ = physics; }
  PhysicsSystem* physics() const { return physics_; }
  void SetStore(KeyValueStore* store);
  KeyValueStore* store() const { return store_; }
  void SetServices(Services* services);

  // Runs before the frame's physics steps; the session uses it to feed input.
  std::function<void()> beforeFrame;

  static Engine* Current();

 private:
  void RunFixedSteps();

  World world_;
  Time time_;
  Scheduler scheduler_{time_};
  TweenManager tweens_;
  SceneManager scenes_{world_, time_};
  Input input_;
  PhysicsSystem* physics_ = nullptr;
  KeyValueStore* store_ = nullptr;
};

// The persistent store of the running engine (game code's key-value access).
KeyValueStore& Store();

}  // namespace tr
