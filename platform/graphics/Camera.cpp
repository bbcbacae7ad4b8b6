#include "platform/graphics/Camera.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"

namespace tr {

TR_REGISTER(Camera, Component) {
  r.Field("fieldOfView", &Camera::fieldOfView);
  r.Field("nearClipPlane", &Camera::nearClipPlane);
  r.Field("farClipPlane", &Camera::farClipPlane);
  r.Field("orthographic", &Camera::orthographic);
  r.Field("orthographicSize", &Camera::orthographicSize);
  r.Field("clearFlags", &Camera::clearFlags);
  r.Field("backgroundColor", &Camera::backgroundColor);
  r.Field("depth", &Camera::depth);
  r.Field("viewportPanel", &Camera::viewportPanel);
  r.Field("cullingMask", &Camera::cullingMask);
  r.Field("usePhysicalProperties", &Camera::usePhysicalProperties);
}

namespace {

std::vector<Component*>& Scratch() {
  static std::vector<Component*> scratch;
  scratch.clear();
  return scratch;
}

bool Tagged(const Camera& camera) { return camera.gameObject().tag == "MainCamera"; }

bool LiveAndOn(const Camera& camera) {
  if (!camera.enabled() || camera.IsDestroyed() || !camera.gameObject().activeInHierarchy()) return false;
  for (const Object* o = &camera.gameObject(); o; o = o->parent()) {
    if (o->IsDestroyed()) return false;  // its own or an ancestor's destroy is pending
  }
  return true;
}

// Sounds, screens and the map ask for the main camera many times a frame,
// and putting every camera in scene order renumbers the whole scene after
// each change of its structure. When one live, enabled camera is tagged
// MainCamera it is the answer whatever the order; null when none or several
// are (then only the order can tell).
Camera* OnlyTaggedMain(const World& world) {
  Camera* only = nullptr;
  for (Component* c : world.AllOfClass(Camera::StaticClass())) {
    auto* camera = static_cast<Camera*>(c);
    if (!Tagged(*camera) || !LiveAndOn(*camera)) continue;
    if (only) return nullptr;
    only = camera;
  }
  return only;
}

}  // namespace

Camera* Camera::main() {
  if (Camera* only = OnlyTaggedMain(CurrentWorld())) return only;
  std::vector<Component*>& all = Scratch();
  CurrentWorld().ComponentsOfClass(StaticClass(), all, false);
  Camera* fallback = nullptr;
  for (Component* c : all) {
    auto* camera = static_cast<Camera*>(c);
    if (!camera->enabled()) continue;
    if (Tagged(*camera)) return camera;
    if (!fallback && !camera->viewportPanel) fallback = camera;
  }
  return fallback;
}

void Camera::AllCameras(std::vector<Camera*>& out) {
  out.clear();
  std::vector<Component*>& all = Scratch();
  CurrentWorld().ComponentsOfClass(StaticClass(), all, false);
  for (Component* c : all) {
    if (c->enabled()) out.push_back(static_cast<Camera*>(c));
  }
  // Insertion sort: stable like std::stable_sort, without its scratch buffer (this runs every frame).
  for (size_t i = 1; i < out.size(); ++i) {
    for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
  }
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  return Mat4::TRS(t.position(), t.rotation(), Vec3::One()).InverseAffine();
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  float nearPlane = std::max(nearClipPlane, 1e-4f);
  float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
  aspect = aspect > 1e-6f ? aspect : 1.0f;
  Mat4 p;
  float depthRange = farPlane - nearPlane;
  if (orthographic) {
    float halfHeight = std::max(orthographicSize, 1e-4f);
    p.m[0] = 1.0f / (halfHeight * aspect);
    p.m[5] = 1.0f / halfHeight;
    p.m[10] = 2.0f / depthRange;
    p.m[14] = -(farPlane + nearPlane) / depthRange;
    return p;
  }
  // Our view space looks down +z, which is already the way OpenGL's depth grows.
  float focal = 1.0f / std::tan(Clamp(fieldOfView, 1.0f, 179.0f) * kDegToRad * 0.5f);
  p.m[0] = focal / aspect;
  p.m[5] = focal;
  p.m[10] = (farPlane + nearPlane) / depthRange;
  p.m[11] = 1;
  p.m[14] = -2.0f * farPlane * nearPlane / depthRange;
  p.m[15] = 0;
  return p;
}

Rect Camera::PixelRect(Vec2 screenSize) const {
  if (viewportPanel) {
    if (auto* panel = viewportPanel->GetComponent<RectTransform>()) return panel->ScreenRect(screenSize);
  }
  float x0 = Clamp01(rect.x), y0 = Clamp01(rect.y);
  float x1 = Clamp01(rect.x + rect.width), y1 = Clamp01(rect.y + rect.height);
  return {x0 * screenSize.x, y0 * screenSize.y, (x1 - x0) * screenSize.x, (y1 - y0) * screenSize.y};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const { return ScreenPointIn(PixelRect(screenSize), world); }

Vec3 Camera::ScreenPointIn(Rect pixels, Vec3 world) const {
  Vec3 view = ViewMatrix().MultiplyPoint(world);
  Mat4 projection = ProjectionMatrix(pixels.height > 0 ? pixels.width / pixels.height : 1.0f);
  float w = orthographic ? 1.0f : view.z;
  if (std::fabs(w) < 1e-6f) w = 1e-6f;
  Vec3 ndc = projection.MultiplyPoint(view) / w;
  return {pixels.x + (ndc.x * 0.5f + 0.5f) * pixels.width, pixels.y + (ndc.y * 0.5f + 0.5f) * pixels.height, view.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world, Vec2 screenSize) const {
  Rect pixels = PixelRect(screenSize);
  Vec3 screen = ScreenPointIn(pixels, world);
  float w = pixels.width > 0 ? pixels.width : 1.0f;
  float h = pixels.height > 0 ? pixels.height : 1.0f;
  return {(screen.x - pixels.x) / w, (screen.y - pixels.y) / h, screen.z};
}

}  // namespace tr
