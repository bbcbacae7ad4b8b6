#pragma once
// What a scripted session's `screenshot FILE` saves the screen through: the
// open window, while there is one. A headless session has none, and the
// command only says so in the log.
#include <string>

namespace tr {

class World;

class ScreenCapture {
 public:
  // The one open while a window is; null headless.
  static ScreenCapture* Active();

  // Draws the world, saves that frame as a PNG and shows it; false when the
  // file could not be written.
  virtual bool SaveScreen(World& world, const std::string& path) = 0;
  virtual ~ScreenCapture();

 protected:
  ScreenCapture();
  ScreenCapture(const ScreenCapture&) = delete;
  ScreenCapture& operator=(const ScreenCapture&) = delete;
};

}  // namespace tr
