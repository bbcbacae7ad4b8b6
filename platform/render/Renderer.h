#pragma once
// One rendered frame: the 3-D view of every camera, then the widgets and
// toasts on top. Also reads the finished frame back for screenshots. The 3-D
// view may be drawn at a share of the window's size and stretched onto it
// (see SceneTarget); the widgets are always drawn at the window's own pixels.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/render/HeldFrame.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/UiRenderer.h"

namespace tr {

class World;

struct FrameTimes {
  float sceneTime = 0;     // scaled seconds: particles
  float realTime = 0;      // unscaled seconds: caret blink
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // `renderScale`: the share of each side the 3-D view is drawn at (0: chosen by the renderer,
  // see ChooseRenderScale); `font` the widgets' font, loaded while the window opened.
  bool Init(bool gles, std::string& error, float renderScale, LoadedFont font);
  float renderScale() const { return renderScale_; }
  // The 3-D programs are built when a frame first needs them; this builds every one now
  // (false with `error` when the driver refuses one).
  bool BuildEveryProgram(std::string& error) { return scene_.BuildEveryProgram(error); }
  void Draw(World& world, Vec2 screenSize, const FrameTimes& times, std::span<const ToastView> toasts);
  // The frame as drawn (before it is presented): RGBA rows from the top.
  void ReadPixels(Vec2 screenSize, std::vector<unsigned char>& rgba) const;
  // The frame as drawn so far becomes the held picture; DrawHeldFrame lays it over later frames.
  void HoldFrame(Vec2 screenSize) { held_.Keep(screenSize); }
  void DrawHeldFrame(Vec2 screenSize, float opacity) { held_.DrawOver(screenSize, opacity); }
  RenderStats& stats() { return scene_.stats(); }
  int uiDrawCalls() const { return ui_.drawCalls(); }

 private:
  void DrawScene(Vec2 screenSize);

  SceneRenderer scene_;
  UiRenderer ui_{scene_};
  HeldFrame held_;
  SceneTarget target_;
  float renderScale_ = 1;
};

// Writes RGBA rows (from the top) as a PNG; false, with a log line, when it cannot.
bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace tr
