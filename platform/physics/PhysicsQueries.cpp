// Ray casts against the native world, and the static door for game code.
#include <btBulletDynamicsCommon.h>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NativeBridge.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsChecks.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

Object* RaycastHit::object() const { return collider ? &collider->gameObject() : nullptr; }

namespace {

// Closest hit that passes the layer mask and trigger rule; a collider the ray
// starts inside is passed through, as the engine's rays do.
struct FilteredRay : btCollisionWorld::ClosestRayResultCallback {
  FilteredRay(const btVector3& from, const btVector3& to, Vec3 origin, std::uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), origin(origin), layerMask(mask), hitTriggers(triggers) {}

  // Replaces Bullet's group test: only the record's trigger flag and layer decide. With a mask of
  // 8, layer 3 passes because 8 >> 3 leaves bit 0 set.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* record = native::RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!record) return false;
    if (record->trigger && !hitTriggers) return false;
    return (layerMask >> record->layer) & 1u;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    const auto* record = native::RecordOf(result.m_collisionObject);
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
    Collider* c = record ? record->ColliderAt(child) : nullptr;
    // Returning the fraction unchanged leaves the ray unclipped, so colliders behind the skipped
    // one can still be hit.
    if (!c || c->Contains(origin)) return m_closestHitFraction;
    // Bullet passes on only hits nearer than the closest so far, so the last pair stored here
    // belongs to the hit the base class keeps.
    collider = c;
    body = record->body;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }

  // In the engine's frame, as Contains expects, while from and to are already mirrored along z.
  Vec3 origin;
  std::uint32_t layerMask;
  bool hitTriggers;
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
};

// Logs and returns null when no world is running, so callers can test the result and drop the
// request.
PhysicsWorld* CurrentOrWarn(const char* what) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) Log::Warn(std::string(what) + " ignored: no physics world");
  return world;
}

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, std::uint32_t layerMask,
                           bool hitTriggers) {
  if (!physics_checks::Finite(origin, "ray origin") || !physics_checks::Finite(direction, "ray direction")) return false;
  Vec3 unit = direction.Normalized();
  // The negated comparison also turns away a NaN distance.
  if (unit.SqrLength() == 0 || !(maxDistance > 0)) return false;
  // Settles pending bodies and colliders first, so one enabled since the last step can already be
  // hit.
  EnsureSynced();
  // The default FLT_MAX is therefore cast as 1,000,000 units, and nothing farther is reported.
  float length = std::min(maxDistance, 1.0e6f);  // keeps the far end finite
  btVector3 from = native::Point(origin);
  btVector3 to = native::Point(origin + unit * length);
  FilteredRay ray(from, to, origin, layerMask, hitTriggers);
  static_cast<btDiscreteDynamicsWorld*>(native::WorldHandle(*this))->rayTest(from, to, ray);
  // On a miss the caller's hit is left untouched; it is filled in only when the result is true.
  if (!ray.hasHit() || !ray.collider) return false;
  hit.point = native::ToPoint(ray.m_hitPointWorld);
  hit.normal = native::ToPoint(ray.m_hitNormalWorld).Normalized();
  // The fraction runs along the capped ray, so 0.25 of a 40 unit cast is a distance of 10.
  hit.distance = ray.m_closestHitFraction * length;
  hit.collider = ray.collider;
  hit.rigidbody = ray.body;
  return true;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* world = CurrentOrWarn("layer collision change")) world->IgnoreLayerCollision(a, b, ignore);
}

// Unlike the setter, this stays silent without a world and answers false, meaning the layers
// collide.
bool Physics::GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world && world->GetIgnoreLayerCollision(a, b);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, std::uint32_t layerMask) {
  PhysicsWorld* world = CurrentOrWarn("ray cast");
  return world && world->Raycast(origin, direction, maxDistance, hit, layerMask);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask) {
  RaycastHit unused;
  return Raycast(origin, direction, maxDistance, unused, layerMask);
}

// Without a world this answers with ordinary Earth gravity and logs nothing, so callers get a
// usable vector.
Vec3 Physics::gravity() {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->gravity() : Vec3{0, -9.81f, 0};
}

void Physics::SetGravity(Vec3 value) {
  if (PhysicsWorld* world = CurrentOrWarn("gravity change")) world->SetGravity(value);
}

bool Physics::Teleport(Object& object, Vec3 position, Quat rotation) {
  // The search starts at the object itself and goes up through its parents, so teleporting a child
  // part moves the whole body that carries it, and the pose given is the body's, not the child's.
  Rigidbody* body = object.GetComponentInParent<Rigidbody>();
  if (!body) {
    Log::Error("teleport of " + object.name + " refused: it has no physics body");
    return false;
  }
  body->Teleport(position, rotation);
  return true;
}

}  // namespace tr
