/*
 * Derives inward-facing clip planes from a view-projection matrix and tests spheres against them.
 */
#include "platform/render/Frustum.h"

#include <cmath>

namespace tr {

Frustum::Frustum(const Mat4& m) {
  // Rows of the column-major matrix; each plane is row 3 plus or minus row 0, 1 or 2.
  auto row = [&m](int r, int c) { return m.m[c * 4 + r]; };
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      float sign = side == 0 ? 1.0f : -1.0f;
      float* plane = planes_[axis * 2 + side];
      for (int c = 0; c < 4; ++c) plane[c] = row(3, c) + sign * row(axis, c);
      float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
      // A plane with almost no normal stays unscaled, which avoids dividing by zero.
      if (length <= 1e-12f) continue;
      for (int c = 0; c < 4; ++c) plane[c] /= length;
    }
  }
}

bool Frustum::SphereVisible(Vec3 centre, float radius) const {
  for (const auto& plane : planes_) {
    // Unit normals make this a distance comparable with the radius. A sphere near a corner may
    // pass although it is outside.
    if (plane[0] * centre.x + plane[1] * centre.y + plane[2] * centre.z + plane[3] < -radius) return false;
  }
  return true;
}

}  // namespace tr
