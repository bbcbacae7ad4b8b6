#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/core/Value.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NativeBridge.h"
#include "platform/physics/PhysicsChecks.h"
#include "platform/physics/PhysicsWorld.h"

namespace tr {

struct Rigidbody::Impl {
  btEmptyShape empty;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<native::ShapePtr> shapes;
  std::vector<Collider*> children;
  std::unique_ptr<btRigidBody> body;
  native::CollisionRecord record;
  float sweepFrom = 0;  // motion per step (m) past which a swept test is needed; 0 never
  Vec3 lastLocalPosition;
  Quat lastLocalRotation;
  Object* lastParent = nullptr;
};

namespace {

btDiscreteDynamicsWorld& NativeWorld(PhysicsWorld& world) {
  return *static_cast<btDiscreteDynamicsWorld*>(native::WorldHandle(world));
}

btTransform NativePose(Vec3 position, Quat rotation) {
  btQuaternion q = native::Rotation(rotation);
  btVector3 p = native::Point(position);
  return btTransform(q, p);
}

// Per-second drag as Bullet's damping, which applies (1 - d)^dt each step.
float Damping(float drag) {
  if (!(drag > 0)) return 0;
  float dt = Time::fixedDeltaTime();
  return Clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

void* native::BodyHandle(Rigidbody& body) { return body.impl_ ? body.impl_->body.get() : nullptr; }

Rigidbody::Rigidbody() : impl_(std::make_unique<Impl>()) { impl_->record.body = this; }

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) {
    Log::Warn("no physics world: body " + gameObject().name + " is not simulated");
    return;
  }
  world_ = world;
  shapeDirty_ = true;
  world->AddBody(*this);
}

void Rigidbody::OnDisable() {
  if (!world_) return;
  if (impl_->body) {
    pendingVelocity_ = velocity();
    pendingAngularVelocity_ = angularVelocity();
  }
  world_->RemoveBody(*this);
  ForgetWorld();
}

void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::ForgetWorld() {
  if (impl_->body && world_) NativeWorld(*world_).removeRigidBody(impl_->body.get());
  impl_->body.reset();
  impl_->compound.reset();
  impl_->shapes.clear();
  impl_->children.clear();
  world_ = nullptr;
}

Collider* Rigidbody::CompoundChild(int index) const {
  return index >= 0 && index < static_cast<int>(impl_->children.size()) ? impl_->children[index] : nullptr;
}

const std::vector<Collider*>& Rigidbody::compoundChildren() const { return impl_->children; }

Collider* native::CollisionRecord::ColliderAt(int childIndex) const {
  if (collider) return collider;
  if (!body) return nullptr;
  if (Collider* child = body->CompoundChild(childIndex)) return child;
  return body->CompoundChild(0);
}

Object* native::CollisionRecord::OwnerObject() const {
  if (body) return &body->gameObject();
  return collider ? &collider->gameObject() : nullptr;
}

void Rigidbody::Rebuild(const std::vector<Collider*>& solidColliders) {
  shapeDirty_ = false;
  if (!world_) return;
  btDiscreteDynamicsWorld& dyn = NativeWorld(*world_);
  if (impl_->body) dyn.removeRigidBody(impl_->body.get());
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solidColliders.size()));
  std::vector<native::ShapePtr> shapes;
  impl_->children.clear();
  Vec3 bodyPosition = transform().position();
  Quat inverse = transform().rotation().Inverse();
  for (Collider* c : solidColliders) {
    native::ShapePtr shape = native::CreateShape(*c, c->transform().lossyScale(), !isKinematic_);
    if (!shape) continue;
    Vec3 at = inverse * (c->transform().TransformPoint(c->center) - bodyPosition);
    Quat turn = inverse * c->transform().rotation();
    compound->addChildShape(NativePose(at, turn), static_cast<btCollisionShape*>(native::ShapeHandle(*shape)));
    shapes.push_back(std::move(shape));
    impl_->children.push_back(c);
  }
  btCollisionShape* used = impl_->children.empty() ? static_cast<btCollisionShape*>(&impl_->empty) : compound.get();
  // A lone centred convex shape goes in bare: Bullet sweeps only convex shapes against fast motion.
  if (impl_->children.size() == 1 && compound->getChildShape(0)->isConvex() &&
      compound->getChildTransform(0).getOrigin().length2() < 1e-10f &&
      compound->getChildTransform(0).getRotation().getAngle() < 1e-5f)
    used = compound->getChildShape(0);
  if (!impl_->body) {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, used);
    impl_->body = std::make_unique<btRigidBody>(info);
    impl_->body->setUserPointer(&impl_->record);
    impl_->body->setLinearVelocity(native::Point(pendingVelocity_));
    impl_->body->setAngularVelocity(native::Axial(pendingAngularVelocity_));
  } else {
    impl_->body->setCollisionShape(used);
  }
  impl_->compound = std::move(compound);
  impl_->shapes = std::move(shapes);
  float collFriction = impl_->children.empty() ? friction : impl_->children.front()->friction;
  impl_->body->setFriction(collFriction);
  impl_->body->setRestitution(impl_->children.empty() ? 0.0f : impl_->children.front()->bounciness);
  ReadTransform(true);
  EnableSweepsForThinShapes();
  ApplyFlags();
}

// A thin body (a chain link) can fall through a road's triangles within one
// step; Bullet's swept-sphere test catches it when it moves more than half its
// thickness. The test is costly, so GuardAgainstTunnelling switches it on only
// for the steps that need it.
void Rigidbody::EnableSweepsForThinShapes() {
  btRigidBody& b = *impl_->body;
  impl_->sweepFrom = 0;
  b.setCcdMotionThreshold(0);
  if (impl_->children.empty()) return;
  btVector3 lo, hi;
  b.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
  btVector3 extent = hi - lo;
  float thinnest = std::min({extent.x(), extent.y(), extent.z()});
  impl_->sweepFrom = thinnest * 0.5f;
  b.setCcdSweptSphereRadius(thinnest * 0.4f);
}

// The ground is near level, so only motion across it (along gravity) can
// carry a body through it: a link dragged along the road at speed moves
// parallel to the triangles and needs no sweep. The step's own change of
// velocity is not known yet, so the guard takes gravity's share and sweeps
// from half the distance Bullet would. A link swinging in the air (a chain
// hanging between two bumpers) moves fast across the ground without being
// near it: the sweep runs only when a ray along twice the step's motion, and
// the body's half thickness beyond, meets scenery it collides with (still, or
// moved by the game, as a train).
void Rigidbody::GuardAgainstTunnelling(float dt, Vec3 gravity) {
  if (!impl_->body || isKinematic_ || frozen_ || impl_->sweepFrom <= 0) return;
  btRigidBody& b = *impl_->body;
  float g = gravity.Length();
  Vec3 up = g > 0 ? gravity * (-1.0f / g) : Vec3{0, 1, 0};
  Vec3 velocity = native::ToPoint(b.getLinearVelocity());
  float across = std::fabs(Dot(velocity, up)) * dt + g * dt * dt;
  bool sweep = across * 2 > impl_->sweepFrom && SceneryWithin((velocity + gravity * dt) * (2 * dt));
  b.setCcdMotionThreshold(sweep ? impl_->sweepFrom : 0);
  sweeping_ = sweep;
}

namespace {

// Solid scenery, still or moved by the game (a train), that the body's layer collides with.
struct SceneryRay : btCollisionWorld::ClosestRayResultCallback {
  SceneryRay(const btVector3& from, const btVector3& to, const LayerMatrix& layers, int layer)
      : ClosestRayResultCallback(from, to), layers(layers), layer(layer) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const native::CollisionRecord* record = native::RecordOf(object);
    return record && object->isStaticOrKinematicObject() && object->hasContactResponse() && !layers.Ignores(layer, record->layer);
  }
  const LayerMatrix& layers;
  int layer;
};

}  // namespace

bool Rigidbody::SceneryWithin(Vec3 motion) const {
  float length = motion.Length();
  if (!(length > 0)) return false;
  Vec3 from = native::ToPoint(impl_->body->getWorldTransform().getOrigin());
  Vec3 to = from + motion * ((length + impl_->sweepFrom) / length);
  SceneryRay ray(native::Point(from), native::Point(to), world_->layers(), impl_->record.layer);
  NativeWorld(*world_).rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
  return ray.hasHit();
}

// Flags, mass and filter groups; the body is (re)added to the world.
void Rigidbody::ApplyFlags() {
  if (!impl_->body || !world_) return;
  btRigidBody& b = *impl_->body;
  btDiscreteDynamicsWorld& dyn = NativeWorld(*world_);
  if (b.isInWorld()) dyn.removeRigidBody(&b);
  int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.setCollisionFlags(flags);
  b.setFlags(useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
  btVector3 inertia(0, 0, 0);
  float simulatedMass = isKinematic_ ? 0.0f : mass_;
  if (simulatedMass > 0) {
    if (impl_->children.empty()) inertia = btVector3(1, 1, 1) * (0.1f * simulatedMass);
    else b.getCollisionShape()->calculateLocalInertia(simulatedMass, inertia);
  }
  b.setMassProps(simulatedMass, inertia);
  b.updateInertiaTensor();
  b.setDamping(Damping(drag_), Damping(angularDrag_));
  impl_->record.layer = gameObject().layer();
  int group = isKinematic_ ? native::kKinematicGroup : native::kDynamicGroup;
  int mask = impl_->children.empty() ? 0 : (isKinematic_ ? ~native::kKinematicGroup : native::kAllGroups);
  dyn.addRigidBody(&b, group, mask);
  b.setGravity(useGravity_ ? native::Point(world_->gravity()) : btVector3(0, 0, 0));
  if (frozen_) b.forceActivationState(DISABLE_SIMULATION);
  else b.forceActivationState(isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

void Rigidbody::ReadTransform(bool teleport, bool refreshBounds) {
  Vec3 p = transform().position();
  Quat q = transform().rotation();
  impl_->lastLocalPosition = transform().localPosition();
  impl_->lastLocalRotation = transform().localRotation();
  impl_->lastParent = gameObject().parent();
  if (!physics_checks::Finite(p, "position of", &gameObject())) return;
  btTransform pose = NativePose(p, q);
  btRigidBody& b = *impl_->body;
  b.setWorldTransform(pose);
  if (teleport) b.setInterpolationWorldTransform(pose);
  if (refreshBounds && b.isInWorld()) NativeWorld(*world_).updateSingleAabb(&b);
  if (!isKinematic_ && !frozen_) b.activate(true);
}

void Rigidbody::WriteTransform() {
  const btTransform& pose = impl_->body->getWorldTransform();
  transform().SetPositionAndRotation(native::ToPoint(pose.getOrigin()), native::ToRotation(pose.getRotation()));
  writtenVersion_ = transform().WorldVersion();
}

void Rigidbody::SyncBeforeStep() {
  if (!impl_->body || frozen_) return;
  if (impl_->record.layer != gameObject().layer()) {
    impl_->record.layer = gameObject().layer();
    world_->RefreshPairs(impl_->body.get());
  }
  std::uint64_t version = transform().WorldVersion();
  if (version == writtenVersion_) return;
  writtenVersion_ = version;
  // A kinematic body carried by its parent moves with velocity (joints feel
  // the motion); its own pose being set is a jump.
  bool carried = isKinematic_ && gameObject().parent() == impl_->lastParent &&
                 transform().localPosition() == impl_->lastLocalPosition &&
                 transform().localRotation() == impl_->lastLocalRotation;
  ReadTransform(!carried);
  if (isKinematic_) world_->WakeJointedTo(*this);
}

void Rigidbody::AfterStep(float floorY) {
  if (!impl_->body || isKinematic_ || frozen_ || !impl_->body->isActive()) return;
  WriteTransform();
  if (impl_->body->getWorldTransform().getOrigin().y() < floorY) Freeze();
}

void Rigidbody::Freeze() {
  frozen_ = true;
  btRigidBody& b = *impl_->body;
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  b.forceActivationState(DISABLE_SIMULATION);
  Log::Warn("body " + gameObject().name + " fell below the floor (y = " + FormatNumber(world_->floorY()) +
            ") and is frozen");
}

TR_REGISTER(Rigidbody, tr::Component) {
  r.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass);
  r.Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity);
  r.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetKinematic);
  r.Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag);
  r.Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag);
}

}  // namespace tr
