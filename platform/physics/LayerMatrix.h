#pragma once
// Which pairs of layers may collide: one bit per pair, symmetric, all on by default.
#include <array>
#include <cstdint>

#include "platform/physics/PhysicsTypes.h"

namespace tr {

class LayerMatrix {
 public:
  LayerMatrix() { rows_.fill(kAllLayers); }

  // Refuses layers outside 0..31 with a log line; returns whether anything changed.
  bool SetIgnore(int a, int b, bool ignore);
  bool Ignores(int a, int b) const;
  // The layers that layer `layer` collides with.
  std::uint32_t CollidesWith(int layer) const;

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }
  std::array<std::uint32_t, kLayerCount> rows_{};
};

}  // namespace tr
