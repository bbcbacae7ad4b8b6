#pragma once
// Shared set-up for tests that open a real window: with no X display they
// use SDL's offscreen driver (EGL on Mesa's software renderer), and audio
// always goes to SDL's dummy device, so the tests run on any CI machine.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/GameWindow.h"

namespace tr::testing {

inline void UseHeadlessFriendlyDrivers() {
  const char* display = std::getenv("DISPLAY");
  if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A window on those drivers, never waiting for vsync; null with the reason in `error`.
std::unique_ptr<GameWindow> OpenTestWindow(std::string& error, WindowConfig config = {});

// A decoded screenshot: RGBA rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
  bool Empty() const { return rgba.empty(); }
};

Picture LoadPng(const std::filesystem::path& path);
// Draws the world into the window and reads the frame back, before it is presented.
Picture RenderAndRead(GameWindow& window, World& world);

// Rec. 601 luma of a pixel, 0..1.
float LumaAt(const Picture& picture, int x, int y);

struct LumaSpread {
  float low = 1;   // 1st percentile
  float high = 0;  // 99.5th percentile
  float Range() const { return high - low; }
};
// The luma spread inside a rectangle (pixels, origin bottom left, clipped to the picture).
LumaSpread SpreadIn(const Picture& picture, float x, float y, float width, float height);
// How many distinct colours (quantised to 5 bits a channel) the picture uses.
int DistinctColours(const Picture& picture);

}  // namespace tr::testing
