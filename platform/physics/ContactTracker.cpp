/*
 * Collect walks Bullet's manifolds after a step, reduces each to one touching point and hands the
 * resulting pair to Touch. Touch stamps the pair's entry in the sorted list with the current
 * generation, or inserts it and reports an enter. Entries left with an older stamp then become
 * exits and are dropped. The sides are put in key order first, so the same two objects find the
 * same entry whichever way round Bullet lists them.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/NativeBridge.h"

namespace tr {

namespace {

// Points within this distance count as touching; Bullet keeps them a little longer.
constexpr float kTouchDistance = 0.01f;

ContactTracker::Side SideOf(const native::CollisionRecord& record, int childIndex) {
  ContactTracker::Side side;
  side.body = record.body;
  side.collider = record.ColliderAt(childIndex);
  side.key = record.collider ? static_cast<const void*>(record.collider) : static_cast<const void*>(record.body);
  // A standalone trigger on a body's subtree is its own key: it enters on its own.
  return side;
}

btVector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
  const btRigidBody* body = btRigidBody::upcast(object);
  if (!body) return btVector3(0, 0, 0);
  // Bullet wants an offset from the centre of mass here, not a world position, and adds the spin:
  // at 2 rad/s, a point 3 m off the axis gains 6 m/s.
  return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

const btManifoldPoint* TouchingPoint(const btPersistentManifold& manifold) {
  const btManifoldPoint* best = nullptr;
  for (int j = 0; j < manifold.getNumContacts(); ++j) {
    const btManifoldPoint& point = manifold.getContactPoint(j);
    // Distance is negative where shapes overlap, so the deepest point wins: of 0.015, 0.005 and
    // -0.02, the first is too far and the last is kept.
    if (point.getDistance() <= kTouchDistance && (!best || point.getDistance() < best->getDistance())) best = &point;
  }
  return best;
}

}  // namespace

void ContactTracker::Collect(void* nativeWorld, std::vector<Event>& events) {
  auto* world = static_cast<btDiscreteDynamicsWorld*>(nativeWorld);
  ++generation_;
  btDispatcher* dispatcher = world->getDispatcher();
  for (int i = 0, n = dispatcher->getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
    const btManifoldPoint* point = TouchingPoint(*manifold);
    if (!point) continue;
    const native::CollisionRecord* r0 = native::RecordOf(manifold->getBody0());
    const native::CollisionRecord* r1 = native::RecordOf(manifold->getBody1());
    if (!r0 || !r1) continue;
    Pair pair;
    pair.a = SideOf(*r0, point->m_index0);
    pair.b = SideOf(*r1, point->m_index1);
    if (!pair.a.collider || !pair.b.collider) continue;
    pair.trigger = r0->trigger || r1->trigger;
    pair.point = native::ToPoint(point->getPositionWorldOnB());
    pair.normalOnB = native::ToPoint(point->m_normalWorldOnB);
    const btVector3& where = point->getPositionWorldOnB();
    pair.relativeVelocity =
        native::ToPoint(VelocityAt(manifold->getBody0(), where) - VelocityAt(manifold->getBody1(), where));
    // Swapping the sides reverses both the normal and the relative velocity. std::less gives
    // unrelated pointers a total order, which a plain < does not promise.
    if (std::less<const void*>()(pair.b.key, pair.a.key)) {
      std::swap(pair.a, pair.b);
      pair.normalOnB = -pair.normalOnB;
      pair.relativeVelocity = -pair.relativeVelocity;
    }
    Touch(pair, events);
  }
  for (const Entry& entry : touching_) {
    // Copied out before the erase below, so the exit still carries its pair.
    if (entry.seen != generation_) events.push_back({Kind::Exit, entry.pair});
  }
  std::erase_if(touching_, [this](const Entry& entry) { return entry.seen != generation_; });
}

void ContactTracker::Touch(const Pair& pair, std::vector<Event>& events) {
  Key key{reinterpret_cast<std::uintptr_t>(pair.a.key), reinterpret_cast<std::uintptr_t>(pair.b.key)};
  auto at = std::lower_bound(touching_.begin(), touching_.end(), key,
                             [](const Entry& entry, const Key& k) { return entry.key < k; });
  if (at != touching_.end() && at->key == key) {
    if (at->seen == generation_) return;  // another manifold of the same pair
    at->seen = generation_;
    // Keep the pair that entered (its colliders are the ones reported on exit); refresh the contact.
    at->pair.point = pair.point;
    at->pair.relativeVelocity = pair.relativeVelocity;
    return;
  }
  touching_.insert(at, Entry{key, pair, generation_});
  events.push_back({Kind::Enter, pair});
}

void ContactTracker::Forget(const void* key) {
  auto k = reinterpret_cast<std::uintptr_t>(key);
  std::erase_if(touching_, [k, key](const Entry& entry) {
    const Pair& p = entry.pair;
    // A compound's child is not a key but may be the collider stored in a pair, so removing it
    // drops the body's pair too; if the body still touches, the next Collect reports a new enter.
    return entry.key.a == k || entry.key.b == k || p.a.collider == key || p.b.collider == key;
  });
}

}  // namespace tr
