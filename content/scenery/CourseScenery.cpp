/*
 * Decides which props stand beside a course and hands them, with the land beyond, to the builders.
 * ScatterScenery walks the centre line row by row, setting lamps and signs at fixed spacings and
 * drawing the rest from a generator seeded by the level number, weighted by the theme's mix. The
 * draws form one sequence, so an added or removed draw changes what follows it. BuildCourseScenery
 * joins these props with the caller's extras and passes both builders the same name.
 */
#include "content/scenery/CourseScenery.h"

#include <cstdint>
#include <string>
#include <utility>

#include "content/level/CourseSurfaces.h"
#include "content/level/LevelEnvironment.h"
#include "content/scenery/Backdrop.h"
#include "platform/graphics/Mesh.h"

namespace content {

namespace {

constexpr float kStep = 9;          // metres between placement rows along the line
constexpr float kEdgeClear = 4;     // metres of bare ground beside the cliff foot
constexpr float kLampSpacing = 45;
constexpr float kSignSpacing = 420;

// A small generator of our own: the same level always scatters the same way.
class Scatter {
 public:
  explicit Scatter(int seed) : state_(static_cast<std::uint32_t>(seed) * 2654435761u + 12345u) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Uses the upper 24 bits, which a float holds exactly, so the result can reach 0 but not 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  std::uint32_t state_;
};

struct ThemeMix {
  // A kind listed twice comes up twice as often: in the desert about half of these props are
  // cacti.
  std::array<PropKind, 4> kinds;  // what stands in the open, picked evenly
  float density;                  // chance per side per row
  bool lamps;
  bool buildings;
};

ThemeMix MixOf(SceneryTheme theme) {
  using K = PropKind;
  switch (theme) {
    case SceneryTheme::Desert: return {{K::Cactus, K::Rock, K::Cactus, K::Bush}, 0.55f, false, false};
    case SceneryTheme::Snow: return {{K::Pine, K::Pine, K::Snowbank, K::Rock}, 0.8f, false, false};
    case SceneryTheme::Water: return {{K::Rock, K::Bush, K::Tree, K::Rock}, 0.45f, true, false};
    case SceneryTheme::City: return {{K::Tree, K::Bush, K::Tree, K::Bush}, 0.35f, true, true};
    case SceneryTheme::Highway: break;
  }
  return {{K::Tree, K::Pine, K::Bush, K::Rock}, 0.7f, true, false};
}

// Places a prop sideways from the centre line, lowered by the ground's drop, with yaw counted from
// the course's heading, so 0 lines it up with the road.
PropPlacement At(const LineSample& s, float side, float out, PropKind kind, float yaw, float scale,
                 SceneryTheme theme) {
  tr::Vec3 foot = s.position + s.Right() * (side * out);
  foot.y -= kGroundDrop;
  return {kind, foot, s.heading + yaw, scale, theme};
}

}  // namespace

SceneryTheme SceneryThemeOf(CourseTheme theme) {
  switch (theme) {
    case CourseTheme::desert: return SceneryTheme::Desert;
    case CourseTheme::snow: return SceneryTheme::Snow;
    case CourseTheme::city: return SceneryTheme::City;
    case CourseTheme::water: return SceneryTheme::Water;
    default: return SceneryTheme::Highway;
  }
}

std::vector<PropPlacement> ScatterScenery(const CourseLine& line, float roadWidth, SceneryTheme theme,
                                          int levelNumber) {
  std::vector<PropPlacement> props;
  Scatter random(levelNumber);
  ThemeMix mix = MixOf(theme);
  float edge = roadWidth * 0.5f, near = edge + kEdgeClear, far = edge + kGroundMargin - 2;
  float nextLamp = line.Begin(), nextSign = line.Begin() + 60;
  for (float d = line.Begin(); d <= line.End(); d += kStep) {
    LineSample s = line.At(d);
    if (mix.lamps && d >= nextLamp) {
      nextLamp += kLampSpacing;
      // Alternates sides by 45 m stretch: on a line that begins at 0, the lamps at 0 and 90 get
      // side 1 and the one at 45 gets side -1.
      float side = static_cast<int>(d / kLampSpacing) % 2 == 0 ? 1.0f : -1.0f;
      // The arm reaches over the road: local +x points back towards it.
      props.push_back(At(s, side, edge + 1.2f, PropKind::LampPost, side > 0 ? 180.0f : 0.0f, 1.35f, theme));
    }
    if (d >= nextSign) {
      nextSign += kSignSpacing;
      props.push_back(At(s, 1, edge + 3, PropKind::Sign, 0, 1.2f, theme));
    }
    for (float side : {-1.0f, 1.0f}) {
      if (mix.buildings && random.Next() < 0.55f) {
        props.push_back(At(s, side, far - 6 + random.Range(-2, 2), PropKind::Building, random.Range(-4, 4), 1,
                           theme));
      }
      // Skipping here also skips the extras below, so a snowbank at the verge comes up on 0.8 *
      // 0.3, about 24 in 100, of the rows per side.
      if (random.Next() > mix.density) continue;
      // The factor stays below 4 so the index ends at 3, the last kind.
      auto kind = mix.kinds[static_cast<size_t>(random.Next() * 3.999f)];
      // The city limit of far - 14 leaves 6 m to the closest building centre, at far - 8.
      float out = random.Range(near, mix.buildings ? far - 14 : far);
      props.push_back(At(s, side, out, kind, random.Range(0, 360), random.Range(0.8f, 1.3f), theme));
      if (theme == SceneryTheme::Snow && random.Next() < 0.3f) {
        props.push_back(At(s, side, edge + 1.8f, PropKind::Snowbank, random.Range(-10, 10), 1, theme));
      }
      if (theme == SceneryTheme::Highway && random.Next() < 0.15f) {
        props.push_back(At(s, side, edge + 6, PropKind::Fence, 0, 1, theme));
      }
    }
  }
  return props;
}

void BuildCourseScenery(tr::World& world, tr::Object& levelRoot, int levelNumber, const CourseLine& line,
                        float roadWidth, SceneryTheme theme, const std::vector<PropPlacement>& extra) {
  if (!tr::Mesh::drawing) return;  // drawn only
  std::vector<PropPlacement> props = ScatterScenery(line, roadWidth, theme, levelNumber);
  props.insert(props.end(), extra.begin(), extra.end());
  std::string name = "course" + std::to_string(levelNumber);
  BuildScenery(world, levelRoot, name, std::move(props));
  BuildBackdrop(world, levelRoot, name, line, roadWidth, theme);
}

}  // namespace content
