/*
 * Answers, for each collider shape, which of its points is nearest to a given one and whether that
 * one is inside. Boxes, spheres and capsules are computed exactly in the shape's own unscaled
 * space, while meshes and hulls fall back on their bounding box. The code also generates a flat
 * triangle grid for mesh colliders and registers the shapes' editable fields.
 */
#include "platform/physics/Colliders.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"

namespace tr {

namespace {

Vec3 ClampToBox(Vec3 p, Vec3 half, bool& inside) {
  Vec3 q{Clamp(p.x, -half.x, half.x), Clamp(p.y, -half.y, half.y), Clamp(p.z, -half.z, half.z)};
  // Clamping leaves an inside point unchanged, so a point exactly on a face counts as inside.
  inside = q == p;
  return q;
}

// Meshes and hulls answer with their bounding box: near enough for explosion falloff.
Vec3 ClampToPointsBounds(const std::vector<Vec3>& points, Vec3 p, bool& inside) {
  if (points.empty()) {
    // With no points there is no box to measure, so the query point itself is the answer.
    inside = true;
    return p;
  }
  Vec3 lo{FLT_MAX, FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX, -FLT_MAX};
  for (Vec3 v : points) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  // ClampToBox expects a box around the origin, hence the shift. For bounds 0 to 4 and p at 5, the
  // offset 3 is clamped to 2 and comes back as 4.
  Vec3 mid = (lo + hi) * 0.5f;
  return mid + ClampToBox(p - mid, (hi - lo) * 0.5f, inside);
}

Vec3 ClosestOnSphere(Vec3 p, Vec3 centre, float radius, bool& inside) {
  Vec3 offset = p - centre;
  float length = offset.Length();
  inside = length <= radius;
  if (inside) return p;
  return centre + offset * (radius / length);
}

}  // namespace

Vec3 BoxCollider::ShapeClosestPoint(Vec3 local, bool& inside) const { return ClampToBox(local, size * 0.5f, inside); }

Vec3 SphereCollider::ShapeClosestPoint(Vec3 local, bool& inside) const {
  return ClosestOnSphere(local, Vec3{}, radius, inside);
}

Vec3 CapsuleCollider::ShapeClosestPoint(Vec3 local, bool& inside) const {
  // The height includes both caps, so radius 0.075 and height 0.4 leave 0.125 on either side of
  // the centre. A height below two radii gives 0, which is a sphere.
  float half = std::max(0.0f, height * 0.5f - radius);
  Vec3 axis = direction == 0 ? Vec3::Right() : (direction == 2 ? Vec3::Forward() : Vec3::Up());
  float along = Clamp(Dot(local, axis), -half, half);
  return ClosestOnSphere(local, axis * along, radius, inside);
}

Vec3 MeshCollider::ShapeClosestPoint(Vec3 local, bool& inside) const {
  Vec3 closest = ClampToPointsBounds(vertices, local, inside);
  // A triangle mesh is a surface with no inside: a ray that starts above a
  // sloped road piece (inside its bounds) must still hit it.
  inside = false;
  return closest;
}

void MeshCollider::SetFlatGrid(int across, int along, float cell) {
  // Cleared before the checks, so a refused size leaves no old triangles behind. Only the lists
  // change here; Refresh is not called.
  vertices.clear();
  indices.clear();
  if (across < 1 || along < 1 || !(cell > 0) || !std::isfinite(cell)) {
    Log::Warn("flat grid of " + gameObject().name + " needs at least one cell of a positive finite size; left empty");
    return;
  }
  // The grid is centred on x but starts at z = 0 and runs forward.
  float left = -cell * static_cast<float>(across) * 0.5f;
  for (int j = 0; j <= along; ++j) {
    for (int i = 0; i <= across; ++i) vertices.push_back({left + i * cell, 0, j * cell});
  }
  for (int j = 0; j < along; ++j) {
    for (int i = 0; i < across; ++i) {
      // A row holds across + 1 points. With across = 2, the second cell of the first row has a =
      // 1, b = 2, c = 4, d = 5. Both triangles are wound so that their normals point up.
      int a = j * (across + 1) + i, b = a + 1, c = a + across + 1, d = c + 1;
      indices.insert(indices.end(), {a, d, b, a, c, d});
    }
  }
}

Vec3 ConvexHullCollider::ShapeClosestPoint(Vec3 local, bool& inside) const {
  // Points between the hull and its bounding box therefore count as inside.
  return ClampToPointsBounds(points, local, inside);
}

TR_REGISTER(BoxCollider, Collider) { r.Field("size", &BoxCollider::size); }

TR_REGISTER(SphereCollider, Collider) { r.Field("radius", &SphereCollider::radius); }

TR_REGISTER(CapsuleCollider, Collider) {
  r.Field("radius", &CapsuleCollider::radius);
  r.Field("height", &CapsuleCollider::height);
  r.Field("direction", &CapsuleCollider::direction);
}

TR_REGISTER(MeshCollider, Collider) {}

TR_REGISTER(ConvexHullCollider, Collider) {}

}  // namespace tr
