#pragma once
// The collider shapes: box, sphere, capsule, static triangle mesh (roads,
// terrain) and convex hull. Sizes are in the object's local space; the
// object's scale applies on top.
#include <vector>

#include "platform/physics/Collider.h"

namespace tr {

class BoxCollider : public Collider {
  TR_COMPONENT(BoxCollider)
 public:
  Vec3 size{1, 1, 1};

 protected:
  Vec3 ShapeClosestPoint(Vec3 local, bool& inside) const override;
};

class SphereCollider : public Collider {
  TR_COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;

 protected:
  Vec3 ShapeClosestPoint(Vec3 local, bool& inside) const override;
};

class CapsuleCollider : public Collider {
  TR_COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // 0 = x, 1 = y, 2 = z

 protected:
  Vec3 ShapeClosestPoint(Vec3 local, bool& inside) const override;
};

// A static triangle mesh; on a moving body it is refused with a log line.
class MeshCollider : public Collider {
  TR_COMPONENT(MeshCollider)
 public:
  std::vector<Vec3> vertices;
  std::vector<int> indices;  // three per triangle

  // Replaces the mesh with a flat grid at y = 0 of `across` by `along` square
  // cells `cell` metres wide, centred on x = 0 and running from z = 0 along +z:
  // a road piece. Square cells because long thin triangles upset contacts in
  // single precision.
  void SetFlatGrid(int across, int along, float cell);

 protected:
  Vec3 ShapeClosestPoint(Vec3 local, bool& inside) const override;
};

class ConvexHullCollider : public Collider {
  TR_COMPONENT(ConvexHullCollider)
 public:
  std::vector<Vec3> points;

 protected:
  Vec3 ShapeClosestPoint(Vec3 local, bool& inside) const override;
};

}  // namespace tr
