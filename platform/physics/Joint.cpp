/*
 * Ties two native bodies together with a Bullet cone-twist constraint. OnEnable only registers
 * with the physics world, which calls Build when it resolves its structure and Unbuild when a
 * jointed body leaves; the joint stays registered and can be built again from the kept frames.
 * After each step Overloaded turns the solver's feedback into the current force and torque, and an
 * overload leads to Break, which is final.
 */
#include "platform/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/physics/NativeBridge.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

struct Joint::Impl {
  std::unique_ptr<btConeTwistConstraint> constraint;
  btJointFeedback feedback;
  bool framesKnown = false;
  btTransform frameA, frameB;  // kept so a re-enabled joint holds the pose it was made in
  Rigidbody* own = nullptr;
  Rigidbody* other = nullptr;
};

namespace {

btDiscreteDynamicsWorld& NativeWorld(PhysicsWorld& world) {
  return *static_cast<btDiscreteDynamicsWorld*>(native::WorldHandle(world));
}

btRigidBody* NativeBody(Rigidbody* body) { return body ? static_cast<btRigidBody*>(native::BodyHandle(*body)) : nullptr; }

// The constraint's frame turns its x axis (Bullet's twist axis) onto `axis`.
btQuaternion TwistFrame(Vec3 axis) {
  // Named variables, because the call below normalizes both vectors in place. An axis shorter than
  // about 1e-6 has no usable direction and falls back to x.
  btVector3 from(1, 0, 0);
  btVector3 to = native::Point(axis.SqrLength() > 1e-12f ? axis.Normalized() : Vec3::Right());
  return shortestArcQuatNormalize2(from, to);
}

}  // namespace

Joint::Joint() : impl_(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, because the unique_ptr has to delete it.
Joint::~Joint() = default;

void Joint::OnEnable() {
  if (broken_) return;
  world_ = PhysicsWorld::Current();
  if (!world_) {
    Log::Warn("no physics world: joint on " + gameObject().name + " is not simulated");
    return;
  }
  world_->AddJoint(*this);
}

void Joint::OnDisable() {
  if (!world_) return;
  // Unbuild needs world_ to take the constraint out of Bullet, so the pointer is cleared last.
  // Once it is null, a second call, such as OnDestroy after OnDisable, does nothing.
  Unbuild();
  world_->RemoveJoint(*this);
  world_ = nullptr;
}

void Joint::OnDestroy() { OnDisable(); }

bool Joint::built() const { return impl_->constraint != nullptr; }

// Compares the bodies the constraint was built with, since connectedBody can be reassigned
// afterwards; false while unbuilt.
bool Joint::Uses(const Rigidbody& body) const { return impl_->own == &body || impl_->other == &body; }

void Joint::WakeBodies() {
  if (impl_->own) impl_->own->WakeUp();
  if (impl_->other) impl_->other->WakeUp();
}

void Joint::Build() {
  if (built() || broken_ || !world_) return;
  Rigidbody* own = gameObject().GetComponent<Rigidbody>();
  btRigidBody* a = NativeBody(own);
  btRigidBody* b = NativeBody(connectedBody);
  if (!a || (connectedBody && !b)) return;  // waits until both bodies are simulated
  if (!impl_->framesKnown) {
    btTransform local(TwistFrame(axis), native::Point(Scale(anchor, transform().lossyScale())));
    impl_->frameA = local;
    btTransform world = a->getWorldTransform() * local;
    // The same pivot seen from the other body: with a at x = 2, b at x = 5, both unrotated, and an
    // anchor 1 up, the world pivot is (2, 1, 0) and frameB's origin is (-3, 1, 0).
    impl_->frameB = b ? b->getWorldTransform().inverse() * world : world;
    impl_->framesKnown = true;
  }
  auto& c = impl_->constraint;
  // Bullet's one-body form pins the joint at the world origin; the fixed body keeps it where it was made.
  btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
  c = std::make_unique<btConeTwistConstraint>(*a, other, impl_->frameA, impl_->frameB);
  float swing = swingLimit * kDegToRad, twist = twistLimit * kDegToRad;
  c->setLimit(swing, swing, twist);
  c->setJointFeedback(&impl_->feedback);
  c->enableFeedback(true);
  impl_->own = own;
  impl_->other = connectedBody;
  // Passing true stops the two linked bodies from colliding with each other.
  NativeWorld(*world_).addConstraint(c.get(), true);
}

void Joint::Unbuild() {
  if (!built()) return;
  if (world_) NativeWorld(*world_).removeConstraint(impl_->constraint.get());
  impl_->constraint.reset();
  impl_->own = impl_->other = nullptr;
}

float Joint::SolverForce() const { return built() ? impl_->feedback.m_appliedForceBodyA.length() : 0.0f; }

bool Joint::Overloaded(float dt) {
  if (!built() || dt <= 0) return false;
  const btJointFeedback& fb = impl_->feedback;
  // The solver reports force already divided by the step: the applied impulse / dt.
  btVector3 force = fb.m_appliedForceBodyA;
  const btRigidBody& a = impl_->constraint->getRigidBodyA();
  btVector3 pivot = a.getWorldTransform() * impl_->frameA.getOrigin();
  // Leave out the moment of the pivot force about the centre of mass: only what the joint twists counts.
  btVector3 torque = fb.m_appliedTorqueBodyA - (pivot - a.getCenterOfMassPosition()).cross(force);
  lastForce_ = force.length() + addedForce;
  lastTorque_ = torque.length();
  // Reaching a limit exactly still holds: with 300 N from the solver and 50 N added, a breakForce
  // of 350 survives and 349 gives way.
  return lastForce_ > breakForce || lastTorque_ > breakTorque;
}

void Joint::Break() {
  if (broken_) return;
  // Set before the hooks run, so a hook that calls Break again returns at once.
  broken_ = true;
  float force = lastForce_;
  Unbuild();
  if (world_) world_->RemoveJoint(*this);
  world_ = nullptr;
  Object& object = gameObject();
  Trace::Shared().Emit("joint-break", {object.name});
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (!c->IsDestroyed()) c->OnJointBreak(force);
  }
  object.world().Destroy(this);
}

TR_REGISTER(Joint, tr::Component) {
  r.Field("connectedBody", &Joint::connectedBody);
  r.Field("anchor", &Joint::anchor);
  r.Field("axis", &Joint::axis);
  r.Field("swingLimit", &Joint::swingLimit);
  r.Field("twistLimit", &Joint::twistLimit);
  r.Field("breakForce", &Joint::breakForce);
  r.Field("breakTorque", &Joint::breakTorque);
  r.Op("Break", &Joint::Break);
}

}  // namespace tr
