/*
 * Appends vertices and triangles to a mesh it does not own, flipping a triangle's corners when
 * they face away from the given outward direction.
 */
#include "platform/graphics/MeshWriter.h"

namespace tr {

std::uint32_t MeshWriter::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
  mesh_.vertices.push_back({position, normal.Normalized(), uv});
  return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshWriter::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
  Vec3 pa = mesh_.vertices[a].position;
  // Only the sign against outward is used, so neither vector needs unit length; a zero result
  // keeps the given order.
  Vec3 facing = Cross(mesh_.vertices[b].position - pa, mesh_.vertices[c].position - pa);
  // Clockwise seen from outside is what Cross(b - a, c - a) points out of.
  if (Dot(facing, outward) < 0) std::swap(b, c);
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshWriter::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, Vec2 uvScale) {
  // Each quad gets four vertices of its own, which keeps edges between quads hard.
  std::uint32_t ia = Vertex(a, outward, {0, 0});
  std::uint32_t ib = Vertex(b, outward, {uvScale.x, 0});
  std::uint32_t ic = Vertex(c, outward, {uvScale.x, uvScale.y});
  std::uint32_t id = Vertex(d, outward, {0, uvScale.y});
  Triangle(ia, ib, ic, outward);
  Triangle(ia, ic, id, outward);
}

Mesh& MeshWriter::Finish() {
  mesh_.MarkChanged();
  return mesh_;
}

}  // namespace tr
