// The scenery kit: each kind of prop is modelled where its placement says,
// at its scale; a course's scatter is the same every run, keeps off the
// road, and follows its theme.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/level/CourseLine.h"
#include "content/model/MeshKit.h"
#include "content/scenery/CourseScenery.h"
#include "content/scenery/SceneryKit.h"
#include "platform/graphics/Mesh.h"

namespace {

using content::PropKind;
using content::PropPlacement;
using content::SceneryTheme;

// The bounds of one prop, glow included.
struct Modelled {
  tr::Vec3 min, max;
  size_t triangles = 0;
};

// Builds the prop into fresh meshes on each call, so one measurement never includes another prop.
// Both kits are finished before anything is read from the meshes.
Modelled Model(const PropPlacement& prop) {
  tr::Mesh lit("lit"), glow("glow");
  content::MeshKit kit(lit), glowKit(glow);
  content::ModelProp(kit, glowKit, prop);
  kit.Finish();
  glowKit.Finish();
  // The box is that of the lit mesh, while the triangle count adds the glow mesh.
  return {lit.boundsMin(), lit.boundsMax(), lit.TriangleCount() + glow.TriangleCount()};
}

TEST(SceneryKitTest, EveryKindStandsAtItsPlacementAndGrowsWithItsScale) {
  // Count closes the loop, so a kind added before it is tested without a change here.
  for (int k = 0; k < static_cast<int>(PropKind::Count); ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    // The placement lies well away from the origin, so a prop modelled without regard to it would
    // miss the checks on its centre.
    PropPlacement prop{static_cast<PropKind>(k), {100, 5, -40}, 30, 1, SceneryTheme::City};
    Modelled one = Model(prop);
    ASSERT_GT(one.triangles, 0u);
    // Around its foot: no part strays tens of metres away.
    EXPECT_LT(std::fabs((one.min.x + one.max.x) * 0.5f - 100), 12);
    // The expected z is -40, hence the plus: the centre may lie between -52 and -28.
    EXPECT_LT(std::fabs((one.min.z + one.max.z) * 0.5f + 40), 12);
    prop.scale = 2;
    Modelled twice = Model(prop);
    // Taking max minus min cancels the foot's height of 5, so doubling the scale must double the
    // prop's own height, within 0.05.
    EXPECT_NEAR((twice.max.y - twice.min.y) / (one.max.y - one.min.y), 2, 0.05f);
  }
}

// Bends once each way between straights, about 791 m in all: 200 + 157.1 + 200 + 83.8 + 150.
content::CourseLine Course() {
  return content::LayCourse(content::ParsePieces("S200 R60@150 S200 L40@120 S150", 1));
}

TEST(SceneryKitTest, AScatterIsTheSameEveryRunAndKeepsOffTheRoad) {
  content::CourseLine line = Course();
  constexpr float kWidth = 12;
  auto first = content::ScatterScenery(line, kWidth, SceneryTheme::Highway, 3);
  auto again = content::ScatterScenery(line, kWidth, SceneryTheme::Highway, 3);
  // Equal sizes must be certain before the loop indexes both lists with one counter.
  ASSERT_EQ(first.size(), again.size());
  ASSERT_GT(first.size(), 40u) << "too sparse to read as a place";
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].position, again[i].position);
    EXPECT_EQ(first[i].kind, again[i].kind);
  }
  for (const PropPlacement& prop : first) {
    float nearest = 1e9f;
    // Each prop is measured against the whole line, not just the stretch beside it, since a bend
    // can bring the road round towards it. Height is ignored.
    for (const content::LineSample& s : line.samples) {
      tr::Vec3 d = prop.position - s.position;
      nearest = std::min(nearest, std::sqrt(d.x * d.x + d.z * d.z));
    }
    // Half of 12 puts the road's edge 6 m from its centre line.
    EXPECT_GT(nearest, kWidth * 0.5f) << "a prop stands on the road";
  }
}

TEST(SceneryKitTest, EachThemeDressesInItsOwnKinds) {
  content::CourseLine line = Course();
  // Gathers the distinct kinds of a scatter; how often each occurs does not matter here.
  auto kinds = [&line](SceneryTheme theme) {
    std::set<PropKind> found;
    for (const PropPlacement& p : content::ScatterScenery(line, 12, theme, 5)) found.insert(p.kind);
    return found;
  };
  EXPECT_TRUE(kinds(SceneryTheme::Desert).count(PropKind::Cactus));
  EXPECT_FALSE(kinds(SceneryTheme::Desert).count(PropKind::Pine));
  EXPECT_TRUE(kinds(SceneryTheme::Snow).count(PropKind::Pine));
  EXPECT_TRUE(kinds(SceneryTheme::City).count(PropKind::Building));
  EXPECT_TRUE(kinds(SceneryTheme::Highway).count(PropKind::LampPost));
}

}  // namespace
