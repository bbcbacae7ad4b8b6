/*
 * Opens test windows, captures frames or loads PNGs as pictures, and measures those pictures by
 * brightness and colour. Pictures hold four bytes per pixel with the top row first, and the
 * measurements index them on that basis.
 */
#include "tests/platform/window/WindowTestKit.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace tr::testing {

Picture RenderAndRead(GameWindow& window, World& world) {
  // The frame is not presented before reading, since a swap leaves the back buffer's contents
  // undefined.
  window.Render(world);
  Picture picture;
  Vec2 size = window.screenSize();
  picture.width = static_cast<int>(size.x);
  picture.height = static_cast<int>(size.y);
  window.renderer().ReadPixels(size, picture.rgba);
  return picture;
}

std::unique_ptr<GameWindow> OpenTestWindow(std::string& error, WindowConfig config) {
  UseHeadlessFriendlyDrivers();
  config.vsync = false;
  return GameWindow::Open(config, error);
}

Picture LoadPng(const std::filesystem::path& path) {
  Picture picture;
  int channels = 0;
  // The final 4 forces RGBA whatever the file holds. On failure the pixels stay empty, so Empty()
  // reports it.
  unsigned char* data = stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
  if (!data) return picture;
  picture.rgba.assign(data, data + static_cast<size_t>(picture.width) * picture.height * 4);
  stbi_image_free(data);
  return picture;
}

// The caller must keep x and y inside the picture.
float LumaAt(const Picture& picture, int x, int y) {
  const unsigned char* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
  return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
}

LumaSpread SpreadIn(const Picture& picture, float x, float y, float width, float height) {
  int x0 = std::max(0, static_cast<int>(std::floor(x)));
  int x1 = std::min(picture.width, static_cast<int>(std::ceil(x + width)));
  // Screen rectangles count from the bottom; picture rows from the top.
  int top = std::max(0, static_cast<int>(std::floor(picture.height - (y + height))));
  // With a 720-row picture, y = 100 and height = 50 cover rows 570 to 619. Rounding outwards
  // includes partly covered pixels.
  int bottom = std::min(picture.height, static_cast<int>(std::ceil(picture.height - y)));
  std::vector<float> values;
  for (int row = top; row < bottom; ++row) {
    for (int column = x0; column < x1; ++column) values.push_back(LumaAt(picture, column, row));
  }
  LumaSpread spread;
  // A rectangle outside the picture keeps the defaults, so its Range() is -1.
  if (values.empty()) return spread;
  // Of 1000 sorted values, low is number 10 and high number 995, counting from 0.
  std::sort(values.begin(), values.end());
  // Thin strokes cover little of a label's box: the upper end looks near the very top.
  spread.low = values[values.size() / 100];
  spread.high = values[std::min(values.size() - 1, values.size() * 995 / 1000)];
  return spread;
}

int DistinctColours(const Picture& picture) {
  std::unordered_set<std::uint32_t> colours;
  for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    // Dropping three bits merges near shades: 200 and 207 both become 25. Alpha is ignored.
    colours.insert((picture.rgba[i] >> 3) << 10 | (picture.rgba[i + 1] >> 3) << 5 | (picture.rgba[i + 2] >> 3));
  }
  return static_cast<int>(colours.size());
}

}  // namespace tr::testing
