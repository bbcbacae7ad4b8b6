#pragma once
// A simulated body: mass, velocities, gravity and kinematic switches, forces
// and torques in the four modes, explosion force. Its shape is the compound
// of the colliders on its object and on children without a body of their own.
// Dynamic bodies write their pose to the Transform after each step; kinematic
// bodies follow their Transform (and so whatever it is parented to). Setting
// the Transform of a dynamic body teleports it, keeping its velocity.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace tr {

class PhysicsWorld;
namespace native {
struct CollisionRecord;
void* BodyHandle(Rigidbody& body);
}

class Rigidbody : public Component {
  TR_COMPONENT(Rigidbody)
 public:
  Rigidbody();
  ~Rigidbody() override;

  float friction = 0.6f;  // for a body without colliders of its own

  // Damping per second, linear and angular.
  float drag() const { return drag_; }
  void SetDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float value);

  float mass() const { return mass_; }
  void SetMass(float value);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool value);

  Vec3 velocity() const;                // m/s, world space
  void SetVelocity(Vec3 value);
  Vec3 angularVelocity() const;         // rad/s, world space
  void SetAngularVelocity(Vec3 value);
  Vec3 GetPointVelocity(Vec3 worldPoint) const;
  Vec3 position() const;                // the simulated pose
  Quat rotation() const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `centre`: see the engine's explosion formula.
  void AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);
  // The body's collider point nearest to `point` and whether `point` lies inside one.
  Vec3 ClosestSurfacePoint(Vec3 point, bool& inside) const;

  // Puts the body on a pose at rest: velocities zero, pending forces dropped.
  void Teleport(Vec3 worldPosition, Quat worldRotation);
  // As Teleport, for a body placed after every step (a chain's links): its
  // bounds are left to the next step, which refreshes every moving body's
  // before it looks for contacts, instead of being refreshed twice.
  void TeleportBetweenSteps(Vec3 worldPosition, Quat worldRotation);
  bool IsSleeping() const;
  void WakeUp();
  // Fell below the world's floor: frozen until teleported.
  bool frozen() const { return frozen_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Used by the physics world.
  bool registered() const { return world_ != nullptr; }
  void ForgetWorld();
  void MarkShapeDirty() { shapeDirty_ = true; }
  bool shapeDirty() const { return shapeDirty_; }
  void Rebuild(const std::vector<Collider*>& solidColliders);
  void SyncBeforeStep();
  // Switches the swept test for fast thin bodies on for this step only when it is needed.
  void GuardAgainstTunnelling(float dt, Vec3 gravity);
  bool sweeping() const { return sweeping_; }
  void AfterStep(float floorY);
  Collider* CompoundChild(int index) const;
  const std::vector<Collider*>& compoundChildren() const;

 private:
  struct Impl;
  friend void* native::BodyHandle(Rigidbody& body);
  bool Usable(const char* what) const;
  void ApplyFlags();
  void EnableSweepsForThinShapes();
  bool SceneryWithin(Vec3 motion) const;  // solid scenery along the motion, or its thickness past it
  void ReadTransform(bool teleport, bool refreshBounds = true);
  void TeleportTo(Vec3 worldPosition, Quat worldRotation, bool refreshBounds);
  void WriteTransform();
  void Freeze();

  std::unique_ptr<Impl> impl_;
  PhysicsWorld* world_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool shapeDirty_ = true;
  bool frozen_ = false;
  bool sweeping_ = false;
  std::uint64_t writtenVersion_ = 0;
  Vec3 pendingVelocity_, pendingAngularVelocity_;
};

}  // namespace tr
