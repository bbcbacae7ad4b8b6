#pragma once
// Triangles for the renderer: positions, normals and texture coordinates,
// indexed, with front faces wound clockwise as seen from outside (the
// engine's left-handed convention). Meshes are named assets that live for the
// whole run; rebuilding one under the same name reuses it, so reloading a
// level does not pile up geometry. The shape generators are in MeshShapes.h.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

namespace tr {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
};

class Mesh : public Asset {
 public:
  using Asset::Asset;

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle

  // Call after editing the lists: recomputes the bounds and lets the renderer
  // know its copy is stale. Indices past the vertex list are dropped with a log line.
  void MarkChanged();
  void Clear();
  std::uint64_t version() const { return version_; }
  Vec3 boundsMin() const { return boundsMin_; }
  Vec3 boundsMax() const { return boundsMax_; }
  // Centre and radius of a sphere around every vertex, in mesh space.
  Vec3 boundsCenter() const { return (boundsMin_ + boundsMax_) * 0.5f; }
  float boundsRadius() const { return (boundsMax_ - boundsMin_).Length() * 0.5f; }
  size_t TriangleCount() const { return indices.size() / 3; }

  // Set once a renderer draws meshes in this process; meshes rewritten every
  // frame for drawing only skip the work while it is false (headless runs).
  static inline bool drawing = false;

  // The mesh of that name, created empty on first request.
  static Mesh& Get(const std::string& meshName);

 private:
  Vec3 boundsMin_;
  Vec3 boundsMax_;
  std::uint64_t version_ = 0;
};

}  // namespace tr
