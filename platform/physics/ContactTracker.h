#pragma once
// Turns the native contact manifolds of one step into trigger and collision
// enter and exit events, by comparing which pairs touch now with which
// touched after the previous step. A pair is keyed by body (or standalone
// collider) so a compound with several colliders enters a trigger once.
#include <cstdint>
#include <unordered_map>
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
    const void* a;
    const void* b;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      auto x = reinterpret_cast<std::uintptr_t>(k.a), y = reinterpret_cast<std::uintptr_t>(k.b);
      return std::hash<std::uintptr_t>()(x * 31 + y);
    }
  };
  struct Entry {
    Pair pair;
    std::int64_t seen = 0;
  };
  void Touch(const Pair& pair, std::vector<Event>& events);

  std::unordered_map<Key, Entry, KeyHash> touching_;
  std::int64_t generation_ = 0;
};

}  // namespace tr
