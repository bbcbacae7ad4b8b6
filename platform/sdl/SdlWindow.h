#pragma once
// The desktop window and its OpenGL context: OpenGL 3.3 core where the driver
// has it, else OpenGL ES 3.0 (the shaders are written for both). Works with
// an X server (or Xvfb) and with SDL's offscreen driver on EGL.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.h"

struct SDL_Window;

namespace tr {

struct WindowConfig {
  std::string title = "Tether Rush";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  bool preferGles = false;  // try OpenGL ES 3.0 first (what a phone port gets)
  bool fitScreen = false;   // shrink to the screen's usable area (keeping the shape) when larger
  float renderScale = 0;    // share of each side the 3-D view is drawn at; 0: the renderer chooses
};

class SdlWindow {
 public:
  // Starts SDL's video and opens the window; null, with `error` saying why, when it cannot.
  // `noDisplay` tells the commonest reason apart: no screen at all (SDL would
  // quietly fall back to drawing off screen unless asked to).
  static std::unique_ptr<SdlWindow> Open(const WindowConfig& config, std::string& error, bool& noDisplay);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Vec2 DrawableSize() const;  // pixels
  Vec2 WindowSize() const;    // window coordinates, which mouse events use
  void Present();
  // Makes this window's context the one GL calls go to (more than one window may be open).
  void MakeCurrent();
  void ToggleFullscreen();
  bool gles() const { return gles_; }
  // True when vsync was asked for and the display does not offer it, so
  // nothing holds frames to the screen's rate unless the game does.
  bool needsPacing() const { return needsPacing_; }
  // The screen's frames a second, 60 when it does not say.
  double RefreshRate() const;
  std::uint32_t id() const;
  const std::string& glDescription() const { return description_; }

 private:
  SdlWindow() = default;
  bool CreateContext(bool glesFirst, std::string& error);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool needsPacing_ = false;
  std::string description_;
};

}  // namespace tr
