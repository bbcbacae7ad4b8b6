// Delivers the step's trigger and collision events to the components of the
// objects involved. Callbacks may deactivate objects; those are skipped from
// then on. Destroys wait for the end of the frame, so pointers stay valid.
#include <array>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

namespace {

using Event = ContactTracker::Event;
using Side = ContactTracker::Side;

// The collider's object and, when different, the object owning its body.
std::array<Object*, 2> Receivers(const Side& side) {
  Object* own = &side.collider->gameObject();
  Object* bodyObject = side.body ? &side.body->gameObject() : nullptr;
  return {own, bodyObject == own ? nullptr : bodyObject};
}

template <class Call>
void ForEachComponent(const Side& side, Call call) {
  for (Object* object : Receivers(side)) {
    if (!object) continue;
    // Index loop: a hook may add components.
    for (size_t i = 0; i < object->components().size(); ++i) {
      if (!object->activeInHierarchy() || object->IsDestroyed()) break;
      Component* c = object->components()[i].get();
      if (!c->IsDestroyed()) call(*c);
    }
  }
}

Object* OwnerOf(const Side& side) {
  return side.body ? &side.body->gameObject() : &side.collider->gameObject();
}

void DeliverTrigger(const Event& e) {
  bool enter = e.kind == ContactTracker::Kind::Enter;
  auto notify = [enter](const Side& receiver, Collider& other) {
    ForEachComponent(receiver, [&](Component& c) {
      if (enter) c.OnTriggerEnter(other);
      else c.OnTriggerExit(other);
    });
  };
  notify(e.pair.a, *e.pair.b.collider);
  notify(e.pair.b, *e.pair.a.collider);
}

void DeliverCollision(const Event& e) {
  bool enter = e.kind == ContactTracker::Kind::Enter;
  auto notify = [enter](const Side& receiver, const Side& other, Vec3 normal, Vec3 relative, Vec3 point) {
    Collision collision;
    collision.other = OwnerOf(other);
    collision.collider = other.collider;
    collision.point = point;
    collision.normal = normal;
    collision.relativeVelocity = relative;
    ForEachComponent(receiver, [&](Component& c) {
      if (enter) c.OnCollisionEnter(collision);
      else c.OnCollisionExit(collision);
    });
  };
  const auto& p = e.pair;
  notify(p.a, p.b, p.normalOnB, p.relativeVelocity, p.point);
  notify(p.b, p.a, -p.normalOnB, -p.relativeVelocity, p.point);
}

}  // namespace

void ContactTracker::Deliver(const std::vector<Event>& events) {
  for (const Event& e : events) {
    if (e.pair.trigger) DeliverTrigger(e);
    else DeliverCollision(e);
  }
}

}  // namespace tr
