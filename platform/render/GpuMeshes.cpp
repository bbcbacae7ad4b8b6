/*
 * Copies meshes into OpenGL buffers on demand and hands back the entry a caller needs to draw
 * them. Get keys entries by the mesh's address and compares versions, so an unchanged mesh costs
 * one map lookup. The returned pointer stays valid as other meshes are added, because
 * unordered_map never moves its elements.
 */
#include "platform/render/GpuMeshes.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/graphics/Mesh.h"

namespace tr {

GpuMeshes::~GpuMeshes() {
  for (auto& [mesh, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
  }
}

const GpuMesh* GpuMeshes::Get(const Mesh& mesh) {
  if (mesh.indices.empty()) return nullptr;
  GpuMesh& gpu = meshes_[&mesh];
  if (gpu.vertexArray && gpu.version == mesh.version()) return &gpu;
  if (!gpu.vertexArray) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    // The vertex array records the index buffer and the attribute layout bound while it is
    // current, so this setup runs once per mesh.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  } else {
    // Binding the vertex array brings its index buffer back, but GL_ARRAY_BUFFER is not part of
    // that state and must be bound separately for the upload below.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  }
  // A mesh rewritten every frame (the chain) keeps its sizes: refill the buffers in place.
  auto vertexBytes = static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex));
  auto indexBytes = static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t));
  if (gpu.vertexCount == mesh.vertices.size()) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, mesh.vertices.data());
  } else {
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, mesh.vertices.data(), GL_DYNAMIC_DRAW);
  }
  // Judged apart from the vertices: going from 36 to 60 indices reallocates only this buffer.
  if (gpu.indexCount == static_cast<int>(mesh.indices.size())) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, mesh.indices.data());
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, mesh.indices.data(), GL_STATIC_DRAW);
  }
  gpu.vertexCount = mesh.vertices.size();
  gpu.indexCount = static_cast<int>(mesh.indices.size());
  gpu.version = mesh.version();
  return &gpu;
}

}  // namespace tr
