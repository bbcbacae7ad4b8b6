#pragma once
// The game's window as the frame loops use it: events in, a rendered frame
// out, screenshots of what is drawn. One is open at a time; the scripted
// `screenshot` command finds it as the session's ScreenCapture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/script/ScreenCapture.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/sdl/SdlWindow.h"

namespace tr {

class Input;
class World;
class WindowToasts;

class GameWindow : public ScreenCapture {
 public:
  // Null, with `error` saying why, when no window or renderer could be made
  // (`noDisplay` when the reason is that there is no screen at all).
  static std::unique_ptr<GameWindow> Open(const WindowConfig& config, std::string& error, bool& noDisplay);
  static std::unique_ptr<GameWindow> Open(const WindowConfig& config, std::string& error) {
    bool noDisplay = false;
    return Open(config, error, noDisplay);
  }
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Handles every pending event; with an input, feeds it this frame's state.
  WindowRequests PumpEvents(Input* feedTo);
  // Draws the world as it stands (not yet presented).
  void Render(World& world);
  void Present() { window_->Present(); }
  // Draws the outgoing scene once more, shows it and keeps it: the next
  // frames lay it, fading out, over the scene that replaces it.
  void HoldAcrossSceneChange(World& outgoing);
  // Draws the world now, saves that frame as a PNG and shows it.
  bool SaveScreen(World& world, const std::string& path) override;
  // Saves the frame last drawn (call between Render and Present).
  bool SaveDrawnFrame(const std::string& path);

  Vec2 screenSize() const { return window_->DrawableSize(); }
  DesktopInput& input() { return input_; }
  Renderer& renderer() { return renderer_; }
  SdlWindow& window() { return *window_; }
  void SetToasts(WindowToasts* toasts) { toasts_ = toasts; }

 private:
  GameWindow() = default;

  std::unique_ptr<SdlWindow> window_;
  Renderer renderer_;
  DesktopInput input_;
  WindowToasts* toasts_ = nullptr;
  std::vector<unsigned char> pixels_;
  float heldOpacity_ = 0;          // of the replaced scene's picture over this one; 0 once gone
  std::int64_t heldLastFrame_ = 0;  // the engine frame whose drawing last faded it
};

}  // namespace tr
