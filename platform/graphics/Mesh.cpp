/*
 * Looks up meshes by name and brings a mesh's derived data back in line after its lists were
 * edited. MarkChanged is the one step that does this: it filters the triangles, measures the
 * bounds and takes a new version.
 */
#include "platform/graphics/Mesh.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/graphics/NamedAssets.h"

namespace tr {

namespace {
// One counter for every mesh, so a version never repeats even across meshes.
std::uint64_t NextVersion() {
  // Counting starts at 1, so version 0 means a mesh that was never marked.
  static std::uint64_t counter = 0;
  return ++counter;
}
}  // namespace

Mesh& Mesh::Get(const std::string& meshName) { return NamedAsset<Mesh>(meshName); }

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  MarkChanged();
}

void Mesh::MarkChanged() {
  // With 8 indices, whole is 6; if the second triangle is bad too, kept ends at 3 and 5 indices
  // are dropped.
  size_t whole = indices.size() - indices.size() % 3;
  size_t kept = 0;
  for (size_t i = 0; i < whole; i += 3) {
    bool valid = indices[i] < vertices.size() && indices[i + 1] < vertices.size() && indices[i + 2] < vertices.size();
    if (!valid) continue;
    // Compacting in place works because kept never passes i, so no unread index is overwritten.
    std::copy(indices.begin() + i, indices.begin() + i + 3, indices.begin() + kept);
    kept += 3;
  }
  if (kept != indices.size()) {
    Log::Warn("mesh \"" + name + "\": dropped " + std::to_string(indices.size() - kept) +
              " indices of triangles that are incomplete or point past its " + std::to_string(vertices.size()) +
              " vertices");
    indices.resize(kept);
  }
  // Starting from a real vertex rather than zero keeps the origin out of the bounds of a mesh that
  // lies away from it.
  boundsMin_ = boundsMax_ = vertices.empty() ? Vec3{} : vertices.front().position;
  for (const MeshVertex& v : vertices) {
    boundsMin_ = {std::min(boundsMin_.x, v.position.x), std::min(boundsMin_.y, v.position.y),
                  std::min(boundsMin_.z, v.position.z)};
    boundsMax_ = {std::max(boundsMax_.x, v.position.x), std::max(boundsMax_.y, v.position.y),
                  std::max(boundsMax_.z, v.position.z)};
  }
  version_ = NextVersion();
}

}  // namespace tr
