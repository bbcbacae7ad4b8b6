/*
 * Lays a strip of rising land along each side of a course. BuildBackdrop thins the centre line to
 * rows and hands a deferred builder its own copy of them. When that runs, it cuts the rows into
 * sections, and WriteStrip joins the heights from Point into coloured quads, one section per named
 * mesh. A mesh already filled under the same name is reused, so the name must stand for one
 * course, road width and theme.
 */
#include "content/scenery/Backdrop.h"

#include <array>
#include <cmath>

#include "content/level/CourseSurfaces.h"
#include "content/model/MeshKit.h"
#include "content/scenery/BuildWhenShown.h"
#include "content/scenery/Palette.h"
#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"

namespace content {

namespace {

constexpr size_t kRowStride = 4;   // every fourth centre-line sample (about 20 m)
constexpr size_t kRowsPerMesh = 24;
// Outward from the terrain's outer edge (metres) and the land's height there above the terrain.
constexpr std::array<float, 5> kOut{0, 30, 80, 160, 260};
constexpr std::array<float, 5> kRise{0, 1.5f, 6, 16, 34};

struct Tones {
  Swatch nearTone, farTone;
};

Tones TonesOf(SceneryTheme theme) {
  switch (theme) {
    case SceneryTheme::Desert: return {Swatch::Sand, Swatch::WallWarm};
    case SceneryTheme::Snow: return {Swatch::Snow, Swatch::Ice};
    default: return {Swatch::Leaves, Swatch::DarkLeaves};
  }
}

// Hills that swell and fall along the course, the same every run.
float Swell(float distance, float side, size_t column) {
  float c = static_cast<float>(column);
  // The factor stays between 0.3 and 1.7, so the land never dips below the terrain's edge: the
  // outermost column, with a rise of 34, ends 10.2 to 57.8 m above it.
  return 1 + 0.45f * std::sin(distance * 0.013f + side * 1.7f + c) + 0.25f * std::sin(distance * 0.041f + c * 2.3f);
}

tr::Vec3 Point(const LineSample& s, float side, size_t column, float roadWidth) {
  float out = roadWidth * 0.5f + kGroundMargin + kOut[column];
  tr::Vec3 p = s.position + s.Right() * (side * out);
  // Column 0 has no rise, so the inner edge meets the terrain whatever Swell gives.
  p.y += -kGroundDrop + kRise[column] * Swell(s.distance, side, column);
  return p;
}

void WriteStrip(MeshKit& kit, const std::vector<LineSample>& rows, float side, float roadWidth, Tones tones) {
  for (size_t r = 0; r + 1 < rows.size(); ++r) {
    for (size_t c = 0; c + 1 < kOut.size(); ++c) {
      kit.Paint(SwatchUv(c % 2 == 0 ? tones.nearTone : tones.farTone));
      std::array<tr::Vec3, 4> quad{Point(rows[r], side, c, roadWidth), Point(rows[r], side, c + 1, roadWidth),
                                   Point(rows[r + 1], side, c + 1, roadWidth), Point(rows[r + 1], side, c, roadWidth)};
      kit.Polygon(quad, {0, 1, 0});
    }
  }
}

}  // namespace

void BuildBackdrop(tr::World& world, tr::Object& levelRoot, const std::string& name, const CourseLine& line,
                   float roadWidth, SceneryTheme theme) {
  if (line.samples.size() < 2) return;
  std::vector<LineSample> rows;
  for (size_t i = 0; i < line.samples.size(); i += kRowStride) rows.push_back(line.samples[i]);
  // Keeps the last sample when the stride skips it: ten samples give rows 0, 4, 8 and 9. Without
  // it the land would stop short of the course's end.
  if (rows.back().distance != line.samples.back().distance) rows.push_back(line.samples.back());
  DeferredHolder(world, levelRoot, "Backdrop", [name, rows = std::move(rows), roadWidth, theme](tr::Object& holder) {
    Tones tones = TonesOf(theme);
    int index = 0;
    for (size_t first = 0; first + 1 < rows.size(); first += kRowsPerMesh) {
      tr::Mesh& mesh = tr::Mesh::Get(name + " backdrop " + std::to_string(index++));
      if (mesh.vertices.empty()) {  // the same course always makes the same land
        // Neighbouring meshes share a row so no gap opens: 50 rows make 0 to 24, 24 to 48 and 48
        // to 49.
        size_t last = std::min(first + kRowsPerMesh, rows.size() - 1);
        std::vector<LineSample> part(rows.begin() + static_cast<long>(first), rows.begin() + static_cast<long>(last) + 1);
        MeshKit kit(mesh);
        WriteStrip(kit, part, -1, roadWidth, tones);
        WriteStrip(kit, part, 1, roadWidth, tones);
        kit.Finish();
      }
      holder.world().CreateObject("Land", &holder)->AddComponent<tr::MeshRenderer>(&mesh, &PaletteMaterial())->castShadows =
          false;
    }
  });
}

}  // namespace content
