#pragma once
// The grids course surfaces are made of: a cross-section swept along rows
// of centre-line samples, kept as plain triangles so the same grid can
// become a drawn mesh and a triangle-mesh collider.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/level/CourseLine.h"

namespace tr {
class Mesh;
class MeshCollider;
}  // namespace tr

namespace content {

// A point across the road: metres right of the centre line and up from the
// road's top; `lifted` points also rise with the surface's own height (a ramp's top).
struct SectionPoint {
  SectionPoint(float across, float up, bool rises = false) : x(across), y(up), lifted(rises) {}
  float x;
  float y;
  bool lifted;
};
using Section = std::vector<SectionPoint>;
using Lift = std::function<float(const LineSample&)>;

// Appends points from a to b (b included) no more than `cell` apart, all at height y.
void AddRun(Section& section, float a, float b, float y, float cell, bool lifted = false);

struct Grid {
  std::vector<tr::Vec3> points;
  std::vector<tr::Vec2> uvs;
  std::vector<std::array<std::uint32_t, 3>> triangles;  // wound to face `outward`
  std::vector<tr::Vec3> outward;                         // one per triangle
  // A banked row leans the road about its centre line; beyond this half width
  // the surface keeps the edge's lean, so the terrain meets the road edge.
  float bankHalfWidth = 0;

  // One row of points per sample; quads between neighbouring rows and columns.
  void Add(const std::vector<LineSample>& rows, const Section& section, const Lift& lift = nullptr);
  void WriteTo(tr::Mesh& mesh) const;
  void WriteTo(tr::MeshCollider& collider) const;
};

}  // namespace content
