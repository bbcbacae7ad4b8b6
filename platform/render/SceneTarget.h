#pragma once
// The picture the 3-D view is drawn into when it is drawn at less than the
// window's size: a colour texture and a depth buffer, stretched onto the
// window with linear filtering before the widgets are drawn sharp on top.
// A software rasteriser pays for every pixel it shades, so a quarter of the
// pixels costs about a quarter of the mesh, sky and weather passes.
#include "platform/core/Math.h"

namespace tr {

// The share of each side of the window the 3-D view is drawn at: `requested`
// when it lies in (0, 1]; otherwise (0 is "automatic") half on a software
// rasteriser and the full size on a graphics card.
float ChooseRenderScale(float requested, bool softwareRenderer);
// Whether the current GL context draws on the CPU.
bool IsSoftwareRenderer();

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  // Binds a picture of that many pixels for drawing (made again only when the size changes);
  // false, with the screen bound instead, when the driver cannot make one.
  bool Bind(int width, int height);
  // Stretches the picture over the screen's pixels and binds the screen again.
  void BlitToScreen(Vec2 screenSize) const;
  unsigned framebuffer() const { return framebuffer_; }

 private:
  void Release();

  unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
};

}  // namespace tr
