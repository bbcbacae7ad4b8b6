// Builds Bullet collision shapes from collider settings, baked with the
// object's scale. A triangle mesh keeps its vertex arrays alive beside it.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/NativeBridge.h"

namespace tr::native {

// Turns a collider's settings and scale into a Bullet shape. CreateShape tests the collider's
// concrete type, makes the scale positive so that a mirrored object keeps valid sizes, and passes
// capsules, meshes and hulls to helpers. Shape owns the result together with its triangle data,
// because btBvhTriangleMeshShape only points at that data and needs it for as long as it lives. A
// collider that cannot be built gives null.
struct Shape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> mesh;
};

void ShapeDeleter::operator()(Shape* shape) const { delete shape; }

void* ShapeHandle(Shape& shape) { return shape.shape.get(); }

namespace {

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

std::unique_ptr<btCollisionShape> Capsule(const CapsuleCollider& c, Vec3 scale) {
  float axes[3] = {scale.x, scale.y, scale.z};
  int along = std::clamp(c.direction, 0, 2);
  float axisScale = axes[along];
  float radialScale = std::max(axes[(along + 1) % 3], axes[(along + 2) % 3]);
  float radius = c.radius * radialScale;
  // Height includes both caps, while Bullet wants only the part between them. Along y with radius
  // 0.5, height 2 and scale (1,3,2), the radius becomes 1 and the cylinder 6 - 2 = 4. A height
  // below the caps gives 0, a sphere.
  float cylinder = std::max(0.0f, c.height * axisScale - 2 * radius);
  if (c.direction == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
  if (c.direction == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

bool Mesh(const MeshCollider& c, Vec3 scale, Shape& out) {
  if (c.indices.size() < 3 || c.indices.size() % 3 != 0) {
    Log::Error("mesh collider on " + c.gameObject().name + " has no whole triangles; ignored");
    return false;
  }
  // The first flag selects 32-bit indices, so meshes may pass 65535 vertices; the second stores
  // three floats per vertex.
  out.mesh = std::make_unique<btTriangleMesh>(true, false);
  int count = static_cast<int>(c.vertices.size());
  for (size_t i = 0; i + 2 < c.indices.size(); i += 3) {
    int a = c.indices[i], b = c.indices[i + 1], d = c.indices[i + 2];
    // Checked before any vertex is read. The triangles added so far are dropped with the Shape
    // when CreateShape returns null.
    if (a < 0 || b < 0 || d < 0 || a >= count || b >= count || d >= count) {
      Log::Error("mesh collider on " + c.gameObject().name + " indexes past its vertices; ignored");
      return false;
    }
    btVector3 pa = Point(Scale(c.vertices[a], scale)), pb = Point(Scale(c.vertices[b], scale)),
              pd = Point(Scale(c.vertices[d], scale));
    out.mesh->addTriangle(pa, pb, pd, false);
  }
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
  return true;
}

std::unique_ptr<btCollisionShape> Hull(const ConvexHullCollider& c, Vec3 scale) {
  // Fewer than four points cannot enclose a volume.
  if (c.points.size() < 4) {
    Log::Error("convex hull collider on " + c.gameObject().name + " needs at least 4 points; ignored");
    return nullptr;
  }
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounds update, so it runs once after the loop and not for each
  // point.
  for (Vec3 p : c.points) hull->addPoint(Point(Scale(p, scale)), false);
  hull->recalcLocalAabb();
  hull->optimizeConvexHull();
  return hull;
}

}  // namespace

ShapePtr CreateShape(const Collider& collider, Vec3 rawScale, bool forDynamicBody) {
  ShapePtr out(new Shape());
  Vec3 scale = Abs(rawScale);
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    Vec3 half = Abs(Scale(box->size, scale)) * 0.5f;  // extents are sizes, not positions: no mirroring
    out->shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1,2,3) becomes 1.5.
    out->shape = std::make_unique<btSphereShape>(sphere->radius * std::max({scale.x, scale.y, scale.z}));
  } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    out->shape = Capsule(*capsule, scale);
  } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    if (forDynamicBody) {
      Log::Error("mesh collider on " + collider.gameObject().name +
                 " belongs to a moving body; only static meshes are simulated");
      return nullptr;
    }
    if (!Mesh(*mesh, scale, *out)) return nullptr;
  } else if (auto* hull = dynamic_cast<const ConvexHullCollider*>(&collider)) {
    out->shape = Hull(*hull, scale);
  }
  // Catches a refused hull and a collider type that no branch handles.
  if (!out->shape) return nullptr;
  return out;
}

}  // namespace tr::native
