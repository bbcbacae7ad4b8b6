#include "platform/graphics/ChainVisual.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/graphics/MeshWriter.h"

namespace tr {

TR_REGISTER(ChainVisual, Component) {}

namespace {

constexpr int kSegments = 6;  // around one link's oval: a link is a few pixels across at the chase camera

// A point on the oval's centre line, `s` from 0 to 1 round it, and the way out of the oval there.
void OvalPoint(float s, float radius, float straight, Vec3& point, Vec3& out) {
  float angle = s * 2 * std::numbers::pi_v<float>;
  out = {std::cos(angle), 0, std::sin(angle)};
  float end = out.z >= 0 ? straight : -straight;
  point = {out.x * radius, 0, end + out.z * radius};
}

}  // namespace

void ChainVisual::BuildTemplate() {
  Mesh scratch("chain link");
  MeshWriter writer(scratch);
  float radius = (linkWidth - wire) * 0.5f;
  float straight = std::max(linkLength * 0.62f - radius, 0.0f);  // links overlap their neighbours
  float h = wire * 0.5f;
  for (int i = 0; i < kSegments; ++i) {
    Vec3 p0, o0, p1, o1;
    OvalPoint(static_cast<float>(i) / kSegments, radius, straight, p0, o0);
    OvalPoint(static_cast<float>(i + 1) / kSegments, radius, straight, p1, o1);
    Vec3 outer0 = p0 + o0 * h, inner0 = p0 - o0 * h, outer1 = p1 + o1 * h, inner1 = p1 - o1 * h;
    Vec3 up{0, h, 0};
    Vec3 outward = (o0 + o1).Normalized();
    writer.Quad(outer0 - up, outer1 - up, outer1 + up, outer0 + up, outward);
    writer.Quad(inner0 - up, inner1 - up, inner1 + up, inner0 + up, -outward);
    writer.Quad(inner0 + up, inner1 + up, outer1 + up, outer0 + up, {0, 1, 0});
    writer.Quad(inner0 - up, inner1 - up, outer1 - up, outer0 - up, {0, -1, 0});
  }
  template_ = scratch.vertices;
  templateIndices_ = scratch.indices;
}

void ChainVisual::LateUpdate() {
  if (!mesh || !Mesh::drawing) return;
  if (template_.empty()) BuildTemplate();
  mesh->vertices.clear();
  size_t written = 0;
  Mat4 toLocal = transform().LocalToWorld().InverseAffine();
  for (size_t i = 0; i < links.size(); ++i) {
    const Object* link = links[i];
    if (!link || !link->activeInHierarchy()) continue;
    Mat4 pose = toLocal * link->transform.LocalToWorld();
    bool turned = i % 2 == 1;
    for (const MeshVertex& v : template_) {
      // Every other link stands on edge, as real chain links hang.
      Vec3 p = turned ? Vec3{-v.position.y, v.position.x, v.position.z} : v.position;
      Vec3 n = turned ? Vec3{-v.normal.y, v.normal.x, v.normal.z} : v.normal;
      mesh->vertices.push_back({pose.MultiplyPoint(p), pose.MultiplyVector(n), v.uv});
    }
    ++written;
  }
  if (written != linksWritten_) {
    // The triangles only change when a link comes or goes.
    mesh->indices.clear();
    for (size_t l = 0; l < written; ++l) {
      auto base = static_cast<std::uint32_t>(l * template_.size());
      for (std::uint32_t index : templateIndices_) mesh->indices.push_back(base + index);
    }
    linksWritten_ = written;
  }
  mesh->MarkChanged();
}

}  // namespace tr
