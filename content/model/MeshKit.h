#pragma once
// Solids the vehicle modeller and the scenery kit are made of, appended to
// one mesh so a whole car body or a whole stretch of props is one draw call.
// Every face is flat shaded; shapes are convex, so a face's outside is the
// side away from the shape's centre.
#include <array>
#include <span>

#include "platform/core/Math.h"
#include "platform/graphics/MeshWriter.h"

namespace content {

// Eight corners: the bottom four, then the top four, each round in the same order.
using BlockCorners = std::array<tr::Vec3, 8>;

class MeshKit {
 public:
  explicit MeshKit(tr::Mesh& mesh) : out_(mesh) {}

  // A six-faced solid; the faces need not be parallel (a windscreen leans).
  void Block(const BlockCorners& corners);
  // An upright box from its bottom centre, turned `yaw` degrees about y.
  void Box(tr::Vec3 bottomCentre, tr::Vec3 size, float yaw = 0);
  // A closed solid swept through the same convex outline at each station
  // (outlines in order along the sweep, each with as many points).
  void Loft(std::span<const std::span<const tr::Vec3>> outlines);
  // A cylinder between two points; `taper` scales the far end's radius (a cone at 0).
  void Cylinder(tr::Vec3 from, tr::Vec3 to, float radius, int segments, float taper = 1);
  // A flat fan of the arc between two angles (degrees about `axis`, 0 = up),
  // facing `axis`, with every point kept at or above `floorY`.
  void Arc(tr::Vec3 centre, tr::Vec3 axis, float radius, float fromDegrees, float toDegrees, int segments,
           float floorY);
  // A flat convex polygon facing `outward`.
  void Polygon(std::span<const tr::Vec3> points, tr::Vec3 outward);
  tr::Mesh& Finish() { return out_.Finish(); }

  // From here on every vertex takes this texture coordinate (a palette swatch).
  void Paint(tr::Vec2 uv) { paint_ = uv; painted_ = true; }
  // From here on shapes are scaled, turned `yaw` degrees about y and moved to `origin`.
  void Place(tr::Vec3 origin, float yaw, float scale) { origin_ = origin; yaw_ = yaw; scale_ = scale; }

 private:
  void Face(std::span<const tr::Vec3> points, tr::Vec3 inside);
  tr::Vec3 Placed(tr::Vec3 p) const;
  tr::MeshWriter out_;
  tr::Vec2 paint_;
  bool painted_ = false;
  tr::Vec3 origin_;
  float yaw_ = 0;
  float scale_ = 1;
};

// Turns a point about the y axis by `yaw` degrees (clockwise seen from above).
tr::Vec3 Yawed(tr::Vec3 point, float yaw);

}  // namespace content
