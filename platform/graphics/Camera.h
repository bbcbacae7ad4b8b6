#pragma once
// A view into the scene: where it looks from (its object's pose), how it
// projects, what it clears to and which part of the screen it draws into.
// Cameras draw in order of depth; a minimap camera with a viewport panel
// draws into that widget's rectangle on top of the main view.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/ui/Rect.h"

namespace tr {

enum class CameraClear { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
  TR_COMPONENT(Camera)

 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height, world units
  CameraClear clearFlags = CameraClear::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float depth = 0;                      // lower depths draw first
  Rect rect{0, 0, 1, 1};                // viewport as fractions of the screen
  Object* viewportPanel = nullptr;      // a widget whose screen rectangle replaces `rect`
  int cullingMask = -1;                 // bit n set: objects on layer n are drawn
  bool usePhysicalProperties = false;   // physical-camera mode; our projection ignores it
  // Per layer, the distance beyond which its objects are not drawn; 0 draws up to the far plane.
  std::array<float, 32> layerCullDistances{};

  // The camera on an object tagged "MainCamera", else the first running camera
  // without a viewport panel; null when the scene has none.
  static Camera* main();
  // Every running camera, lowest depth first (equal depths keep scene order).
  static void AllCameras(std::vector<Camera*>& out);

  Mat4 ViewMatrix() const;
  // OpenGL clip space: depth -1 at the near plane, +1 at the far plane.
  Mat4 ProjectionMatrix(float aspect) const;
  // The viewport in screen pixels (origin bottom left) on a screen of that size.
  Rect PixelRect(Vec2 screenSize) const;
  // Screen pixels (origin bottom left) and, in z, the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
  // 0..1 across this camera's viewport (origin bottom left) and, in z, the distance in front of it.
  Vec3 WorldToViewportPoint(Vec3 world, Vec2 screenSize) const;
  bool DrawsLayer(int layer) const { return (static_cast<unsigned>(cullingMask) >> layer) & 1u; }

 private:
  // WorldToScreenPoint on a viewport already found: laying it out is most of the cost.
  Vec3 ScreenPointIn(Rect pixels, Vec3 world) const;
};

}  // namespace tr

TR_ENUM(tr::CameraClear, {"Skybox", 0}, {"SolidColor", 1}, {"DepthOnly", 2}, {"Nothing", 3})
