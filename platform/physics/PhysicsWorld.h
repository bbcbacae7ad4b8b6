#pragma once
// The simulation behind every body, collider and joint of the running engine.
// Each fixed step it reads poses that game code set (teleports, kinematic
// bodies following their parents), simulates, writes dynamic poses back,
// checks joints for breaks and then delivers trigger and collision callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"

namespace tr {

class Collider;
class Joint;
class PhysicsWorld;
class Rigidbody;
namespace native {
void* WorldHandle(PhysicsWorld& world);
}

class PhysicsWorld : public PhysicsSystem {
 public:
  // Plugs itself into the engine and becomes the current physics world;
  // bodies and colliders already active in the engine's world join it.
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld* Current();
  // Heap allocations Bullet has made so far, in this process.
  static long NativeAllocations();

  void Step(float dt) override;
  // Steps the native simulation alone, with no pose sync or callbacks: the
  // baseline the benchmark measures the full step against.
  void StepSimulationOnly(float dt);

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 value);
  // Bodies that fall below this height are frozen and reported once.
  float floorY() const { return floorY_; }
  void SetFloorY(float value) { floorY_ = value; }

  // Takes effect at once for existing bodies (pairs are re-found on the next step).
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const { return layers_.Ignores(a, b); }
  const LayerMatrix& layers() const { return layers_; }

  // First hit along the ray, against every collider of the layers in the
  // mask (triggers included unless told otherwise). A ray that starts inside
  // a collider does not report that collider.
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
               std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);

  std::int64_t stepCount() const { return stepCount_; }
  // CPU seconds spent inside the native simulation, counted while measuring is on.
  void SetMeasureNative(bool on) { measureNative_ = on; }
  double nativeSeconds() const { return nativeSeconds_; }
  Engine& engine() const { return *engine_; }

  // Registration by the physics components.
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  // Kinematic bodies sit in no simulation island, so moving one never wakes
  // what is jointed to it: the body tells the world instead.
  void WakeJointedTo(const Rigidbody& body);
  // Runs after every step, once the bodies' poses are written and before the
  // joints' break test (a chain keeping its links together). The world lets go
  // of its listeners when it goes: each hears ForgetWorld.
  struct StepListener {
    virtual void AfterPhysicsStep(float dt) = 0;
    virtual void ForgetWorld() = 0;
   protected:
    ~StepListener() = default;
  };
  void AddStepListener(StepListener& listener);
  void RemoveStepListener(StepListener& listener);
  // Told before a body leaves the simulation (its native object goes with it).
  void AddBodyListener(const void* owner, std::function<void(Rigidbody&)> onRemoved);
  void RemoveBodyListener(const void* owner);
  // Something changed who owns which collider; resolved before the next use.
  void MarkStructureDirty() { structureDirty_ = true; }
  void EnsureSynced();
  // Re-finds the broadphase pairs of a native object (a layer or filter change).
  void RefreshPairs(void* collisionObject);

 private:
  struct Impl;
  friend void* native::WorldHandle(PhysicsWorld& world);
  void ResolveStructure();
  void SyncBeforeStep(float dt);
  void AfterStep(float dt);
  void Detach();

  std::unique_ptr<Impl> impl_;
  std::vector<std::pair<const void*, std::function<void(Rigidbody&)>>> bodyListeners_;
  std::vector<StepListener*> stepListeners_;
  std::vector<StepListener*> stepCalling_;  // the list being called this step
  Engine* engine_;
  LayerMatrix layers_;
  Vec3 gravity_{0, -9.81f, 0};
  float floorY_ = -500.0f;
  std::int64_t stepCount_ = 0;
  double nativeSeconds_ = 0;
  bool measureNative_ = false;
  bool structureDirty_ = false;
};

}  // namespace tr
