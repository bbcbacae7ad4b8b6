/*
 * Ties a collider to the Bullet world, either as part of a body's compound shape or through a
 * collision object of its own. Enabling registers it with the current physics world, and
 * MakeStandalone builds the separate object for scenery and triggers. SyncStandalone then carries
 * moves and layer changes over to that object, and DropStandalone takes it out again. Changes that
 * need a new native shape go through Refresh, which drops the old state and marks the world's
 * structure dirty.
 */
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/physics/NativeBridge.h"
#include "platform/physics/PhysicsChecks.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

// A collider simulated on its own: static scenery, or a trigger (which
// follows its object even on a moving body).
struct Collider::Impl {
  // Declared before the object that points to it, so it is destroyed after it. The object also
  // points to the record, which is why all of them live together in one heap block.
  native::ShapePtr shape;
  btCollisionObject object;
  native::CollisionRecord record;
  std::uint64_t version = 0;
  bool inWorld = false;
};

namespace {
btDiscreteDynamicsWorld& NativeWorld(PhysicsWorld& world) {
  return *static_cast<btDiscreteDynamicsWorld*>(native::WorldHandle(world));
}
}  // namespace

Collider::Collider() = default;

// Defined here, where Impl is complete, as the unique_ptr needs. It takes nothing out of the
// world; OnDisable does that.
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  Refresh();
}

void Collider::Refresh() {
  if (!world_) return;
  DropStandalone();
  // The owner must be told before the pointer is cleared. Until an owner is assigned again,
  // attachedRigidbody returns null.
  if (owner_) owner_->MarkShapeDirty();
  owner_ = nullptr;
  world_->MarkStructureDirty();
}

// Works in object space less the centre offset, then goes back. For an unscaled, unrotated unit
// box at the origin with its centre at (0, 1, 0), the point (0, 3, 0) becomes (0, 2, 0), is
// clamped to (0, 0.5, 0) and returns as (0, 1.5, 0).
Vec3 Collider::ClosestPoint(Vec3 point) const {
  bool inside = false;
  Vec3 local = transform().InverseTransformPoint(point) - center;
  Vec3 nearest = ShapeClosestPoint(local, inside);
  return inside ? point : transform().TransformPoint(nearest + center);
}

bool Collider::Contains(Vec3 point) const {
  bool inside = false;
  ShapeClosestPoint(transform().InverseTransformPoint(point) - center, inside);
  return inside;
}

void Collider::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) {
    Log::Warn("no physics world: collider on " + gameObject().name + " is not simulated");
    return;
  }
  world_ = world;
  world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (!world_) return;
  world_->RemoveCollider(*this);
  // Needs world_ to remove the native object, so world_ is cleared last. A second call, as from
  // OnDestroy, then finds it null and returns.
  DropStandalone();
  owner_ = nullptr;
  world_ = nullptr;
}

void Collider::OnDestroy() { OnDisable(); }

// The record belongs to the standalone object, so the pointer dies with the next DropStandalone.
native::CollisionRecord* Collider::standaloneRecord() const { return impl_ ? &impl_->record : nullptr; }

void Collider::MakeStandalone(PhysicsWorld& world, Rigidbody* owner) {
  DropStandalone();
  world_ = &world;
  owner_ = owner;
  bool moving = owner != nullptr;
  native::ShapePtr shape = native::CreateShape(*this, transform().lossyScale(), false);
  // Without a shape the collider stays registered but has no native object, and standalone() is
  // false.
  if (!shape) return;
  impl_ = std::make_unique<Impl>();
  impl_->shape = std::move(shape);
  impl_->record.collider = this;
  impl_->record.body = owner;
  impl_->record.trigger = isTrigger_;
  impl_->record.layer = gameObject().layer();
  btCollisionObject& o = impl_->object;
  o.setCollisionShape(static_cast<btCollisionShape*>(native::ShapeHandle(*impl_->shape)));
  o.setUserPointer(&impl_->record);
  // Friction and bounciness are copied here and in no other method of this class, so a later
  // change to the fields needs a Refresh to reach a standalone object.
  o.setFriction(friction);
  o.setRestitution(bounciness);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Scenery leaves its own group out of the mask, so static pieces are never paired with each
  // other. A trigger on a body takes that body's group instead.
  int group = native::kStaticGroup, mask = ~native::kStaticGroup;
  if (moving) {
    group = owner->isKinematic() ? native::kKinematicGroup : native::kDynamicGroup;
    mask = owner->isKinematic() ? ~native::kKinematicGroup : native::kAllGroups;
  }
  impl_->version = transform().WorldVersion() + 1;  // forces the first pose read
  // Sets the pose before the object enters the world; inWorld is still false, so no bounds are
  // updated yet.
  SyncStandalone();
  NativeWorld(world).addCollisionObject(&o, group, mask);
  // Scenery rests as Bullet's own static bodies do: the step leaves its bounds
  // alone, and a move brings them up to date (SyncStandalone).
  if (!moving) o.setActivationState(ISLAND_SLEEPING);
  impl_->inWorld = true;
}

void Collider::DropStandalone() {
  if (!impl_) return;
  // Bullet keeps a plain pointer to the object, so it must leave the world before it is freed.
  if (impl_->inWorld && world_) NativeWorld(*world_).removeCollisionObject(&impl_->object);
  impl_.reset();
}

void Collider::SyncStandalone() {
  if (!impl_) return;
  if (impl_->record.layer != gameObject().layer()) AfterLayerChange();
  std::uint64_t version = transform().WorldVersion();
  if (version == impl_->version) return;
  // Stored before the position is checked, so a position that is not finite is skipped until the
  // transform changes again, and the object keeps its last pose.
  impl_->version = version;
  Vec3 p = transform().TransformPoint(center);
  Quat q = transform().rotation();
  if (!physics_checks::Finite(p, "position of", &gameObject())) return;
  btQuaternion nq = native::Rotation(q);
  btVector3 np = native::Point(p);
  impl_->object.setWorldTransform(btTransform(nq, np));
  if (impl_->inWorld) NativeWorld(*world_).updateSingleAabb(&impl_->object);
}

void Collider::AfterLayerChange() {
  if (!impl_) return;
  // The record gets the new layer before the pairs are refreshed.
  impl_->record.layer = gameObject().layer();
  if (!impl_->inWorld || !world_) return;
  world_->RefreshPairs(&impl_->object);
  if (!owner_) impl_->object.setActivationState(ISLAND_SLEEPING);  // the refresh woke it
}

TR_REGISTER(Collider, tr::Component) {
  // Goes through the setter, so a change made by this name rebuilds the collider as well.
  r.Property("isTrigger", &Collider::isTrigger, &Collider::SetTrigger);
  r.Field("center", &Collider::center);
  r.Field("friction", &Collider::friction);
  r.Field("bounciness", &Collider::bounciness);
}

}  // namespace tr
