#pragma once
// The GPU copies of meshes: uploaded on first draw, uploaded again when the
// mesh's version changes, kept until the renderer goes away.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace tr {

class Mesh;

struct GpuMesh {
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
  std::size_t vertexCount = 0;
  std::uint64_t version = 0;
};

class GpuMeshes {
 public:
  GpuMeshes() = default;
  ~GpuMeshes();
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;

  // Null for a mesh without triangles.
  const GpuMesh* Get(const Mesh& mesh);

 private:
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace tr
