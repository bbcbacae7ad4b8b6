/*
 * Turns simple solids into flat-shaded triangles in one mesh. The shape methods only work out
 * corner points and a point on the inner side; they all end in Face, which places the points,
 * turns the normal away from that inner point and writes a triangle fan. Placement and paint are
 * state read at that moment, so they must be set before the shape they are meant for.
 */
#include "content/model/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {

namespace {

// Needs at least one point, since the sum is divided by the count.
tr::Vec3 Centre(std::span<const tr::Vec3> points) {
  tr::Vec3 sum;
  for (tr::Vec3 p : points) sum += p;
  return sum / static_cast<float>(points.size());
}

// Any two axes square to `axis`.
void Basis(tr::Vec3 axis, tr::Vec3& u, tr::Vec3& v) {
  // An axis close to vertical would give a cross product near zero with the y axis, so the x axis
  // stands in for it.
  tr::Vec3 helper = std::abs(axis.y) < 0.9f ? tr::Vec3{0, 1, 0} : tr::Vec3{1, 0, 0};
  u = tr::Cross(helper, axis).Normalized();
  v = tr::Cross(axis, u).Normalized();
}

}  // namespace

// With yaw 90 a point at z 1 lands at x 1: x becomes 1 * sin 90 and z becomes 1 * cos 90.
tr::Vec3 Yawed(tr::Vec3 p, float yaw) {
  float a = yaw * tr::kDegToRad, c = std::cos(a), s = std::sin(a);
  return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}

// The order is scale, turn, move, so the origin itself is neither scaled nor turned.
tr::Vec3 MeshKit::Placed(tr::Vec3 p) const { return origin_ + Yawed(p * scale_, yaw_); }

// A convex polygon as a fan, its normal pointing away from `inside`.
void MeshKit::Face(std::span<const tr::Vec3> local, tr::Vec3 localInside) {
  if (local.size() < 3) return;
  std::array<tr::Vec3, 32> placed;
  // The fixed buffer holds 32 points; further ones are not drawn.
  size_t count = std::min(local.size(), placed.size());
  for (size_t i = 0; i < count; ++i) placed[i] = Placed(local[i]);
  std::span<const tr::Vec3> points(placed.data(), count);
  tr::Vec3 inside = Placed(localInside);
  tr::Vec3 normal;
  // The first corners may coincide or lie in a line, so the search goes on until three of them
  // span an area.
  for (size_t i = 1; i + 1 < points.size() && normal.SqrLength() < 1e-10f; ++i) {
    normal = tr::Cross(points[i] - points[0], points[i + 1] - points[0]);
  }
  if (normal.SqrLength() < 1e-10f) return;  // a face squashed to a line shows nothing
  // Callers may list corners either way round, because the side is settled here and handed to
  // Triangle with the indices.
  if (tr::Dot(normal, Centre(points) - inside) < 0) normal = -normal;
  normal = normal.Normalized();
  std::uint32_t first = out_.Vertex(points[0], normal, painted_ ? paint_ : tr::Vec2{0, 0});
  std::uint32_t previous = out_.Vertex(points[1], normal, painted_ ? paint_ : tr::Vec2{1, 0});
  for (size_t i = 2; i < points.size(); ++i) {
    std::uint32_t next = out_.Vertex(points[i], normal, painted_ ? paint_ : tr::Vec2{1, 1});
    out_.Triangle(first, previous, next, normal);
    previous = next;
  }
}

void MeshKit::Polygon(std::span<const tr::Vec3> points, tr::Vec3 outward) {
  tr::Vec3 centre = Centre(points);
  Face(points, centre - outward);
}

void MeshKit::Block(const BlockCorners& c) {
  tr::Vec3 inside = Centre(c);
  // Indices follow BlockCorners, where corner i + 4 is the top of the edge that starts at corner
  // i.
  const std::array<std::array<int, 4>, 6> faces{{
      {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};
  for (const auto& f : faces) {
    const std::array<tr::Vec3, 4> quad{c[f[0]], c[f[1]], c[f[2]], c[f[3]]};
    Face(quad, inside);
  }
}

void MeshKit::Box(tr::Vec3 base, tr::Vec3 size, float yaw) {
  float hx = size.x * 0.5f, hz = size.z * 0.5f;
  const std::array<tr::Vec3, 4> ring{{{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}}};
  BlockCorners corners;
  for (size_t i = 0; i < 4; ++i) {
    corners[i] = base + Yawed(ring[i], yaw);
    corners[i + 4] = corners[i] + tr::Vec3{0, size.y, 0};
  }
  Block(corners);
}

void MeshKit::Loft(std::span<const std::span<const tr::Vec3>> outlines) {
  if (outlines.size() < 2) return;
  size_t count = outlines.front().size();
  for (size_t s = 0; s + 1 < outlines.size(); ++s) {
    std::span<const tr::Vec3> a = outlines[s], b = outlines[s + 1];
    tr::Vec3 axis = (Centre(a) + Centre(b)) * 0.5f;
    for (size_t i = 0; i < count; ++i) {
      size_t j = (i + 1) % count;
      // Points are joined by index, so each outline must start at the same place and run the same
      // way round, or the sides twist.
      const std::array<tr::Vec3, 4> quad{a[i], a[j], b[j], b[i]};
      Face(quad, axis);
    }
  }
  tr::Vec3 middle = (Centre(outlines.front()) + Centre(outlines.back())) * 0.5f;
  Face(outlines.front(), middle);
  Face(outlines.back(), middle);
}

void MeshKit::Cylinder(tr::Vec3 from, tr::Vec3 to, float radius, int segments, float taper) {
  tr::Vec3 axis = (to - from).Normalized(), u, v;
  Basis(axis, u, v);
  std::vector<tr::Vec3> near, far;
  for (int i = 0; i < segments; ++i) {
    float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
    tr::Vec3 around = u * std::cos(a) + v * std::sin(a);
    near.push_back(from + around * radius);
    // A taper of 0 is held at a thousandth of the radius, so the far outline stays a tiny ring.
    far.push_back(to + around * (radius * std::max(taper, 0.001f)));
  }
  const std::array<std::span<const tr::Vec3>, 2> outlines{near, far};
  Loft(outlines);
}

void MeshKit::Arc(tr::Vec3 centre, tr::Vec3 axis, float radius, float fromDegrees, float toDegrees, int segments,
                  float floorY) {
  tr::Vec3 up{0, 1, 0}, side = tr::Cross(up, axis).Normalized();
  std::vector<tr::Vec3> points{centre};
  // Both end angles are included: 10 segments give 11 rim points, and with the centre the fan has
  // 12.
  for (int i = 0; i <= segments; ++i) {
    float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(segments)) *
              tr::kDegToRad;
    tr::Vec3 p = centre + (up * std::cos(a) + side * std::sin(a)) * radius;
    // Points under the floor slide straight up to it, which gives the shape a flat lower edge.
    p.y = std::max(p.y, floorY);
    points.push_back(p);
  }
  points[0].y = std::max(points[0].y, floorY);
  Face(points, centre - axis);
}

}  // namespace content
