// A body's velocities, forces, torques, explosion force and teleport. Every
// value is checked before it reaches the simulation.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cfloat>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NativeBridge.h"
#include "platform/physics/PhysicsChecks.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

using physics_checks::Finite;

namespace {
// Routes motion calls on a Rigidbody to its Bullet body, and keeps masses, drags, flags and
// pending velocities in the component as well. Velocity and position getters read the native body
// when there is one and otherwise answer from those pending values or the transform. Pushes share
// one path: AddRelativeForce rotates into world space, AddForce supplies the body's position, and
// AddForceAtPosition does the work, also for AddExplosionForce. Usable must pass before these
// calls dereference Native, since it may sync the world first. Kinematic and frozen bodies ignore
// forces and torques.
btRigidBody* Native(Rigidbody& body) { return static_cast<btRigidBody*>(native::BodyHandle(body)); }
}  // namespace

// The handle is tested again after EnsureSynced, because that call may be what gives a newly added
// body its handle.
bool Rigidbody::Usable(const char* what) const {
  auto* self = const_cast<Rigidbody*>(this);
  if (!native::BodyHandle(*self) && world_) world_->EnsureSynced();
  if (native::BodyHandle(*self)) return true;
  Log::Debug(std::string(what) + " on " + gameObject().name + " ignored: the body is not simulated");
  return false;
}

void Rigidbody::SetMass(float value) {
  if (!Finite(value, "mass of", &gameObject())) return;
  // Zero is refused too: Bullet treats a body of zero mass as static. The old mass stays in place.
  if (value <= 0) {
    Log::Error("mass " + std::to_string(value) + " refused for " + gameObject().name + ": it must be positive");
    return;
  }
  mass_ = value;
  ApplyFlags();
}

void Rigidbody::SetDrag(float value) {
  if (!Finite(value, "drag of", &gameObject())) return;
  drag_ = std::max(0.0f, value);
  ApplyFlags();
}

void Rigidbody::SetAngularDrag(float value) {
  if (!Finite(value, "angular drag of", &gameObject())) return;
  angularDrag_ = std::max(0.0f, value);
  ApplyFlags();
}

void Rigidbody::SetUseGravity(bool value) {
  useGravity_ = value;
  ApplyFlags();
}

void Rigidbody::SetKinematic(bool value) {
  // Returning early matters: setting the same value again must not wipe the velocities below.
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  if (btRigidBody* b = Native(*this)) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    // Interpolation restarts from the current pose, not from one left over from the earlier
    // motion.
    b->setInterpolationWorldTransform(b->getWorldTransform());
  }
  ApplyFlags();
  if (world_) world_->MarkStructureDirty();  // triggers on the subtree change filter group
}

Vec3 Rigidbody::velocity() const {
  auto* b = Native(*const_cast<Rigidbody*>(this));
  return b ? native::ToPoint(b->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(Vec3 value) {
  if (!Finite(value, "velocity of", &gameObject())) return;
  // Stored before the tests below, so the value is kept even when the body is kinematic or not
  // simulated.
  pendingVelocity_ = value;
  if (isKinematic_ || !Usable("velocity")) return;
  Native(*this)->setLinearVelocity(native::Point(value));
  // Bullet does not integrate a sleeping body, so a nonzero velocity has to wake it. Setting zero
  // lets a resting body sleep on.
  if (value.SqrLength() > 0) Native(*this)->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  auto* b = Native(*const_cast<Rigidbody*>(this));
  return b ? native::ToAxial(b->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
  if (!Finite(value, "angular velocity of", &gameObject())) return;
  pendingAngularVelocity_ = value;
  if (isKinematic_ || !Usable("angular velocity")) return;
  // Angular velocity is an axial vector, which a change of handedness treats differently from a
  // position, hence Axial and not Point.
  Native(*this)->setAngularVelocity(native::Axial(value));
  if (value.SqrLength() > 0) Native(*this)->activate(true);
}

Vec3 Rigidbody::GetPointVelocity(Vec3 worldPoint) const {
  auto* b = Native(*const_cast<Rigidbody*>(this));
  if (!b) return pendingVelocity_;
  btVector3 at = native::Point(worldPoint);
  // Bullet expects the offset from the centre of mass in world axes and adds the spin's share: at
  // 2 rad/s, a point 3 units from the axis gains a speed of 6.
  return native::ToPoint(b->getVelocityInLocalPoint(at - b->getCenterOfMassPosition()));
}

Vec3 Rigidbody::position() const {
  auto* b = Native(*const_cast<Rigidbody*>(this));
  return b ? native::ToPoint(b->getWorldTransform().getOrigin()) : transform().position();
}

Quat Rigidbody::rotation() const {
  auto* b = Native(*const_cast<Rigidbody*>(this));
  return b ? native::ToRotation(b->getWorldTransform().getRotation()) : transform().rotation();
}

// Bullet keeps the origin of a body's world transform at its centre of mass, so for a simulated
// body the arm is zero and the push adds no spin.
void Rigidbody::AddForce(Vec3 force, ForceMode mode) { AddForceAtPosition(force, position(), mode); }

void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  if (!Finite(force, "force on", &gameObject()) || !Finite(worldPoint, "force point on", &gameObject()))
    return;
  if (isKinematic_ || frozen_ || !Usable("force")) return;
  btRigidBody& b = *Native(*this);
  btVector3 f = native::Point(force);
  btVector3 arm = btVector3(native::Point(worldPoint)) - b.getCenterOfMassPosition();
  // Forces accumulate until the step, while impulses change velocity at once. Bullet divides both
  // by mass, so the two mass-independent modes multiply by it first: acceleration 3 on mass 4
  // becomes force 12, and 12 / 4 gives 3 again.
  switch (mode) {
    case ForceMode::Force: b.applyForce(f, arm); break;
    case ForceMode::Acceleration: b.applyForce(f * mass_, arm); break;
    case ForceMode::Impulse: b.applyImpulse(f, arm); break;
    case ForceMode::VelocityChange: b.applyImpulse(f * mass_, arm); break;
  }
  b.activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  if (!Finite(torque, "torque on", &gameObject())) return;
  if (isKinematic_ || frozen_ || !Usable("torque")) return;
  btRigidBody& b = *Native(*this);
  btVector3 t = native::Axial(torque);
  float dt = Time::fixedDeltaTime();
  // Rotational inertia depends on the axis, so the mass-independent modes change the angular
  // velocity directly. Acceleration covers one fixed step per call: 10 rad/s² with a step of 0.02
  // s adds 0.2 rad/s.
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    case ForceMode::Acceleration: b.setAngularVelocity(b.getAngularVelocity() + t * dt); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t); break;
  }
  b.activate(true);
}

Vec3 Rigidbody::ClosestSurfacePoint(Vec3 point, bool& inside) const {
  inside = false;
  Vec3 best = position();
  float bestDistance = FLT_MAX;
  // The first collider containing the point ends the search. Otherwise the smallest squared
  // distance wins, which orders candidates as the distance would.
  for (Collider* c : compoundChildren()) {
    if (c->Contains(point)) {
      inside = true;
      return point;
    }
    Vec3 candidate = c->ClosestPoint(point);
    float d = (candidate - point).SqrLength();
    if (d < bestDistance) {
      bestDistance = d;
      best = candidate;
    }
  }
  if (bestDistance == FLT_MAX) inside = true;  // no collider: the centre of mass answers
  return best;
}

void Rigidbody::AddExplosionForce(float force, Vec3 centre, float radius, float upwardsModifier, ForceMode mode) {
  if (!Finite(force, "explosion force on", &gameObject()) || !Finite(centre, "explosion centre") ||
      !Finite(radius, "explosion radius") || !Finite(upwardsModifier, "explosion upward modifier"))
    return;
  if (isKinematic_ || frozen_ || !Usable("explosion force")) return;
  bool inside = false;
  Vec3 p = ClosestSurfacePoint(centre, inside);
  // With the centre inside a collider, the point returned is the centre itself, which gives no
  // direction to push in, so the body's position is used.
  if (inside) p = position();
  float d = Distance(p, centre);
  if (radius > 0 && d > radius) return;
  // Falloff is linear: force 100 with radius 10 at distance 4 gives 60. A radius of zero or less
  // means full force at any distance.
  float magnitude = radius > 0 ? force * (1.0f - d / radius) : force;
  // Lowering the centre tilts the push upwards without changing the distance above: p (3,0,0),
  // centre at the origin and modifier 4 give the direction (0.6, 0.8, 0).
  Vec3 direction = (p - (centre - Vec3{0, upwardsModifier, 0})).Normalized();
  AddForceAtPosition(direction * magnitude, p, mode);
}

void Rigidbody::Teleport(Vec3 worldPosition, Quat worldRotation) { TeleportTo(worldPosition, worldRotation, true); }

void Rigidbody::TeleportBetweenSteps(Vec3 worldPosition, Quat worldRotation) {
  TeleportTo(worldPosition, worldRotation, false);
}

void Rigidbody::TeleportTo(Vec3 worldPosition, Quat worldRotation, bool refreshBounds) {
  if (!Finite(worldPosition, "teleport position of", &gameObject()) ||
      !Finite(worldRotation, "teleport rotation of", &gameObject()))
    return;
  // The transform and pending velocities change before the Usable test, so a body that is not
  // simulated still moves and drops its pending motion.
  transform().SetPositionAndRotation(worldPosition, worldRotation);
  pendingVelocity_ = pendingAngularVelocity_ = Vec3{};
  if (!Usable("teleport")) return;
  btRigidBody& b = *Native(*this);
  frozen_ = false;
  b.clearForces();
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  // Bullet extrapolates motion states from these velocities, so stale values would make the body
  // appear to drift after the jump.
  b.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  b.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  ReadTransform(true, refreshBounds || isKinematic_);
  writtenVersion_ = transform().WorldVersion();
  // Forced, because setActivationState cannot leave DISABLE_DEACTIVATION. A kinematic body must
  // not fall asleep, while a dynamic one may do so again later.
  b.forceActivationState(isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

bool Rigidbody::IsSleeping() const {
  auto* b = Native(*const_cast<Rigidbody*>(this));
  return b && !isKinematic_ && !b->isActive();
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = Native(*this); b && !frozen_) b->activate(true);
}

}  // namespace tr
