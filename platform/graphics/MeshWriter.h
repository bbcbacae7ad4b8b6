#pragma once
// Appends triangles to a mesh for the shape generators. Triangles are given
// with the normal their outside faces; the writer winds them to match, so no
// generator has to get the corner order right by hand.
#include "platform/graphics/Mesh.h"

namespace tr {

class MeshWriter {
 public:
  explicit MeshWriter(Mesh& mesh) : mesh_(mesh) { mesh_.vertices.clear(); mesh_.indices.clear(); }

  std::uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv);
  // Three vertex indices whose outside faces `outward`.
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward);
  // Four corners in order around the quad, flat shaded.
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Vec2 uvScale = {1, 1});
  Mesh& Finish();

 private:
  Mesh& mesh_;
};

}  // namespace tr
