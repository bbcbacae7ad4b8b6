#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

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
  return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
}

const btManifoldPoint* TouchingPoint(const btPersistentManifold& manifold) {
  const btManifoldPoint* best = nullptr;
  for (int j = 0; j < manifold.getNumContacts(); ++j) {
    const btManifoldPoint& point = manifold.getContactPoint(j);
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
    if (std::less<const void*>()(pair.b.key, pair.a.key)) {
      std::swap(pair.a, pair.b);
      pair.normalOnB = -pair.normalOnB;
      pair.relativeVelocity = -pair.relativeVelocity;
    }
    Touch(pair, events);
  }
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->second.seen != generation_) {
      events.push_back({Kind::Exit, it->second.pair});
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
}

void ContactTracker::Touch(const Pair& pair, std::vector<Event>& events) {
  auto [it, inserted] = touching_.try_emplace(Key{pair.a.key, pair.b.key});
  if (it->second.seen == generation_) return;  // another manifold of the same pair
  it->second.seen = generation_;
  if (inserted) {
    it->second.pair = pair;
    events.push_back({Kind::Enter, pair});
  } else {
    // Keep the pair that entered (its colliders are the ones reported on exit); refresh the contact.
    it->second.pair.point = pair.point;
    it->second.pair.relativeVelocity = pair.relativeVelocity;
  }
}

void ContactTracker::Forget(const void* key) {
  std::erase_if(touching_, [key](const auto& entry) {
    const Pair& p = entry.second.pair;
    return entry.first.a == key || entry.first.b == key || p.a.collider == key || p.b.collider == key;
  });
}

}  // namespace tr
