#pragma once
// Keeps what a lookup found until the scene changes: any object or component
// added, destroyed, activated, enabled or retagged moves the world's
// structure version, and only then is the lookup made again. A scripted
// check or driving line repeated every frame so costs nothing per frame.
#include <cstdint>

#include "platform/core/World.h"

namespace tr {

template <class T>
class LookupCache {
 public:
  // `find` runs when nothing is kept for this world's current structure; what it throws passes through.
  template <class Find>
  T Get(const World& world, Find find) {
    if (world_ != &world || version_ != world.structureVersion()) {
      value_ = find();
      world_ = &world;
      version_ = world.structureVersion();
    }
    return value_;
  }
  void Forget() { world_ = nullptr; }

 private:
  const World* world_ = nullptr;
  std::uint64_t version_ = 0;
  T value_{};
};

}  // namespace tr
