#pragma once
// The six planes of a camera's view volume, for skipping objects that cannot
// be on screen before they cost a draw call.
#include "platform/core/Math.h"

namespace tr {

class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool SphereVisible(Vec3 centre, float radius) const;

 private:
  float planes_[6][4] = {};
};

}  // namespace tr
