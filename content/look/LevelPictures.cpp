/*
 * Paints a level's selection picture into a sprite of the asset library: first a sky and ground
 * gradient in the theme's colours, then the course as a line of overlapping dots, then the start
 * and finish marks, later layers covering earlier ones. The course is laid from the level's own
 * row of the course table, so the picture follows the data. A sprite that already holds pixels is
 * left as it is, so repeated calls do not repaint.
 */
#include "content/look/LevelPictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/level/CourseLine.h"
#include "content/level/CourseTable.h"
#include "content/level/LevelEnvironment.h"
#include "platform/core/Asset.h"
#include "platform/graphics/Mesh.h"

namespace content {

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 130;
constexpr float kHorizon = 0.3f;  // share of the picture that is sky

tr::Color GroundOf(CourseTheme theme) {
  switch (theme) {
    case CourseTheme::snow: return {0.88f, 0.90f, 0.94f, 1};
    case CourseTheme::desert: return {0.84f, 0.70f, 0.45f, 1};
    case CourseTheme::city: return {0.42f, 0.42f, 0.44f, 1};
    default: return {0.32f, 0.56f, 0.24f, 1};
  }
}

class Canvas {
 public:
  explicit Canvas(tr::Sprite& sprite) : sprite_(sprite) {
    sprite_.width = kWidth;
    sprite_.height = kHeight;
    // Filling with 255 makes the picture opaque; Set writes only red, green and blue, so the alpha
    // stays.
    sprite_.pixels.assign(static_cast<size_t>(kWidth * kHeight * 4), 255);
  }
  // y = 0 is the picture's top row.
  void Set(int x, int y, tr::Color c) {
    // Dots near the border may overhang it; pixels outside are dropped rather than written past
    // the buffer or into the next row.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    unsigned char* p = &sprite_.pixels[static_cast<size_t>((y * kWidth + x) * 4)];
    p[0] = static_cast<unsigned char>(std::clamp(c.r, 0.0f, 1.0f) * 255);
    p[1] = static_cast<unsigned char>(std::clamp(c.g, 0.0f, 1.0f) * 255);
    p[2] = static_cast<unsigned char>(std::clamp(c.b, 0.0f, 1.0f) * 255);
  }
  void Dot(float x, float y, float radius, tr::Color c) {
    for (int dy = -static_cast<int>(radius) - 1; dy <= static_cast<int>(radius) + 1; ++dy) {
      for (int dx = -static_cast<int>(radius) - 1; dx <= static_cast<int>(radius) + 1; ++dx) {
        if (dx * dx + dy * dy <= radius * radius) Set(static_cast<int>(x) + dx, static_cast<int>(y) + dy, c);
      }
    }
  }

 private:
  tr::Sprite& sprite_;
};

void PaintBackground(Canvas& canvas, const LevelLook& look, tr::Color ground) {
  for (int y = 0; y < kHeight; ++y) {
    float t = static_cast<float>(y) / kHeight;
    tr::Color c = t < kHorizon ? tr::Lerp(look.skyTop, look.skyBottom, t / kHorizon)
                               : tr::Lerp(ground, {ground.r * 0.8f, ground.g * 0.8f, ground.b * 0.8f, 1},
                                          (t - kHorizon) / (1 - kHorizon));
    for (int x = 0; x < kWidth; ++x) canvas.Set(x, y, c);
  }
}

// The course from above, fitted into the ground below the horizon.
void PaintCourse(Canvas& canvas, const CourseLine& line) {
  if (line.samples.size() < 2) return;
  float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
  for (const LineSample& s : line.samples) {
    minX = std::min(minX, s.position.x), maxX = std::max(maxX, s.position.x);
    minZ = std::min(minZ, s.position.z), maxZ = std::max(maxZ, s.position.z);
  }
  float top = kHeight * kHorizon + 10, bottom = kHeight - 10.0f, left = 14, right = kWidth - 14.0f;
  // One scale for both axes keeps the course's proportions, the tighter axis deciding. The space
  // is 172 by 71 pixels, so a course 860 m long and 100 m wide gets min(0.2, 0.71) = 0.2 pixels a
  // metre. The floor of 1 m keeps a dead straight course from dividing by zero.
  float scale = std::min((right - left) / std::max(maxZ - minZ, 1.0f), (bottom - top) / std::max(maxX - minX, 1.0f));
  auto at = [&](const tr::Vec3& p, float& x, float& y) {
    // The course runs left to right across the picture, bends up and down.
    x = (left + right) * 0.5f + (p.z - (minZ + maxZ) * 0.5f) * scale;
    y = (top + bottom) * 0.5f + (p.x - (minX + maxX) * 0.5f) * scale;
  };
  const tr::Color edge{0.95f, 0.95f, 0.95f, 1}, road{0.22f, 0.23f, 0.25f, 1};
  // The light pass is finished before the dark one starts, which leaves a rim of about 1.5 pixels;
  // drawn together step by step, each light dot would cover the road just laid.
  for (float width : {4.5f, 3.0f}) {
    for (float d = line.Begin(); d <= line.finish; d += 2) {
      float x, y;
      at(line.At(d).position, x, y);
      canvas.Dot(x, y, width, width > 4 ? edge : road);
    }
  }
  float x, y;
  at(line.At(0).position, x, y);
  canvas.Dot(x, y, 5, {0.2f, 0.85f, 0.3f, 1});
  at(line.At(line.finish).position, x, y);
  for (int dy = -5; dy <= 5; ++dy) {
    for (int dx = -5; dx <= 5; ++dx) {
      // Squares are 3 pixels wide: dx = -3, -2 and -1 all give 1. Adding 6 keeps the sums
      // positive, as integer division rounds towards zero and would otherwise make a wider square
      // around 0.
      bool white = ((dx + 6) / 3 + (dy + 6) / 3) % 2 == 0;
      canvas.Set(static_cast<int>(x) + dx, static_cast<int>(y) + dy, white ? tr::Color::White() : tr::Color::Black());
    }
  }
}

}  // namespace

void PaintLevelPicture(int levelNumber) {
  if (!tr::Mesh::drawing || levelNumber < 1 || levelNumber > kLevelCount) return;
  tr::Sprite* picture = tr::AssetLibrary::Get().Picture("level_" + std::to_string(levelNumber));
  if (!picture->pixels.empty()) return;
  const CourseRow& row = CourseTable()[levelNumber - 1];
  Canvas canvas(*picture);
  PaintBackground(canvas, LookOf(row.theme), GroundOf(row.theme));
  PaintCourse(canvas, LayCourse(ParsePieces(row.pieces, levelNumber)));
}

}  // namespace content
