/*
 * Sweeps a cross-section along the rows of a course line into a grid of triangles, and copies that
 * grid into a drawn mesh or a collider. AddRun lengthens a section point by point; Add then makes
 * a vertex of each section point at each row and joins neighbouring rows. Calling Add again
 * appends a strip with vertices of its own.
 */
#include "content/level/CourseGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/MeshWriter.h"
#include "platform/physics/Colliders.h"

namespace content {

namespace {

constexpr float kUvPerMetre = 0.1f;

// Up for the road and terrain; away from the centre line for a vertical face.
tr::Vec3 Outward(const LineSample& row, const SectionPoint& p, const SectionPoint& q) {
  if (p.x != q.x) return tr::Vec3::Up();
  return row.Right() * (p.x < 0 ? -1.0f : 1.0f);
}

}  // namespace

void AddRun(Section& section, float a, float b, float y, float cell, bool lifted) {
  // Rounded up so that no cell is wider than asked: 0 to 10 with a cell of 4 gives three of 3.33.
  // When a equals b there is still one, which adds a point at the new height and so makes a
  // vertical face.
  int cells = std::max(1, static_cast<int>(std::ceil(std::fabs(b - a) / cell)));
  for (int i = section.empty() ? 0 : 1; i <= cells; ++i) section.emplace_back(a + (b - a) * i / cells, y, lifted);
}

void Grid::Add(const std::vector<LineSample>& rows, const Section& section, const Lift& lift) {
  auto base = static_cast<std::uint32_t>(points.size());
  for (const LineSample& row : rows) {
    float height = lift ? lift(row) : 0.0f;
    for (const SectionPoint& p : section) {
      // Beyond bankHalfWidth the lean stops growing: with a bank of 0.1 and a half width of 6, a
      // point at x = 10 rises 0.6, not 1.
      float lean = row.bank * tr::Clamp(p.x, -bankHalfWidth, bankHalfWidth);
      points.push_back(row.position + row.Right() * p.x + tr::Vec3{0, p.y + lean + (p.lifted ? height : 0.0f), 0});
      uvs.push_back({p.x * kUvPerMetre, row.distance * kUvPerMetre});
    }
  }
  auto columns = static_cast<std::uint32_t>(section.size());
  auto addTriangle = [this](std::uint32_t a, std::uint32_t b, std::uint32_t c, tr::Vec3 out) {
    // Swaps two corners when the triangle would face away from `out`, so a section may run in
    // either direction.
    if (Dot(Cross(points[b] - points[a], points[c] - points[a]), out) < 0) std::swap(b, c);
    triangles.push_back({a, b, c});
    outward.push_back(out);
  };
  for (std::uint32_t r = 0; r + 1 < rows.size(); ++r) {
    for (std::uint32_t c = 0; c + 1 < columns; ++c) {
      // Here a and b are neighbours in this row, d and e the same pair in the next.
      std::uint32_t a = base + r * columns + c, b = a + 1, d = a + columns, e = d + 1;
      tr::Vec3 out = Outward(rows[r], section[c], section[c + 1]);
      addTriangle(a, e, b, out);
      addTriangle(a, d, e, out);
    }
  }
}

void Grid::WriteTo(tr::Mesh& mesh) const {
  tr::MeshWriter out(mesh);
  for (size_t i = 0; i < points.size(); ++i) out.Vertex(points[i], tr::Vec3::Up(), uvs[i]);
  for (size_t t = 0; t < triangles.size(); ++t)
    out.Triangle(triangles[t][0], triangles[t][1], triangles[t][2], outward[t]);
  out.Finish();
}

void Grid::WriteTo(tr::MeshCollider& collider) const {
  // Replaces what the collider held; the corner order settled in Add is kept.
  collider.vertices = points;
  collider.indices.clear();
  collider.indices.reserve(triangles.size() * 3);
  for (const auto& t : triangles) {
    for (std::uint32_t i : t) collider.indices.push_back(static_cast<int>(i));
  }
}

}  // namespace content
