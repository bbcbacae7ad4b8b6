// The screenshots checked into docs/screenshots (taken by
// scripts/screenshots.sh) each show the game: the size their folder names,
// and a picture with real content, not a flat or nearly flat frame.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kShots = fs::path(TETHER_SOURCE_DIR) / "docs" / "screenshots";

struct Measure {
  double spread = 0;  // standard deviation of brightness, 0..255
  size_t colours = 0;  // distinct colours on a coarse grid
};

Measure Content(const unsigned char* rgb, int width, int height) {
  double sum = 0, squares = 0;
  std::set<int> colours;
  int samples = 0;
  for (int y = 0; y < height; y += 7) {
    for (int x = 0; x < width; x += 7) {
      const unsigned char* p = rgb + (static_cast<size_t>(y) * width + x) * 3;
      double v = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
      sum += v;
      squares += v * v;
      colours.insert((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4));
      ++samples;
    }
  }
  double mean = sum / samples;
  return {std::sqrt(std::max(squares / samples - mean * mean, 0.0)), colours.size()};
}

TEST(DocsScreenshotsTest, EveryScreenshotShowsTheGameAtItsSize) {
  int checked = 0;
  for (const char* size : {"1280x720", "1920x1080"}) {
    fs::path folder = kShots / size;
    if (!fs::exists(folder)) continue;
    int width = 0, height = 0;
    std::sscanf(size, "%dx%d", &width, &height);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() != ".png") continue;
      SCOPED_TRACE(entry.path().string());
      int w = 0, h = 0, channels = 0;
      unsigned char* rgb = stbi_load(entry.path().string().c_str(), &w, &h, &channels, 3);
      ASSERT_NE(rgb, nullptr) << "not a readable picture";
      EXPECT_EQ(w, width);
      EXPECT_EQ(h, height);
      Measure m = Content(rgb, w, h);
      stbi_image_free(rgb);
      EXPECT_GT(m.spread, 12) << "nearly one flat colour";
      EXPECT_GT(m.colours, 12u) << "too few colours to be a game screen";
      ++checked;
    }
  }
  if (checked == 0) GTEST_SKIP() << "no screenshots in " << kShots;
}

}  // namespace
