#pragma once
// Turns the native contact manifolds of one step into trigger and collision
// enter and exit events, by comparing which pairs touch now with which
// touched after the previous step. A pair is keyed by body (or standalone
// collider) so a compound with several colliders enters a trigger once. The
// touching pairs live in one sorted list that keeps its room, so a step
// allocates nothing once the busiest moment so far has been seen.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace tr {

class Rigidbody;

class ContactTracker {
 public:
  struct Side {
    const void* key = nullptr;      // the body, or the standalone collider
    Rigidbody* body = nullptr;
    Collider* collider = nullptr;   // the collider that touched
  };
  struct Pair {
    Side a, b;
    bool trigger = false;
    Vec3 point, normalOnB, relativeVelocity;
  };
  enum class Kind { Enter, Exit };
  struct Event {
    Kind kind = Kind::Enter;
    Pair pair;
  };

  // Reads the native world's manifolds (btDiscreteDynamicsWorld*).
  void Collect(void* nativeWorld, std::vector<Event>& events);
  // Calls the hooks of both sides' objects (and of the objects owning their
  // bodies), disabled components included, skipping objects no longer active.
  static void Deliver(const std::vector<Event>& events);
  // A body or collider went away: its pairs are forgotten without exit events.
  void Forget(const void* key);
  void Clear() { touching_.clear(); }

 private:
  struct Key {
    std::uintptr_t a;
    std::uintptr_t b;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    Key key;
    Pair pair;
    std::int64_t seen = 0;
  };
  void Touch(const Pair& pair, std::vector<Event>& events);

  std::vector<Entry> touching_;  // by key
  std::int64_t generation_ = 0;
};

}  // namespace tr
