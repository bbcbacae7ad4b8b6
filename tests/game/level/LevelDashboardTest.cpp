// The chain's strain bar warns before a link gives way: calm green under
// the warning share, amber up to the alarm, then a red flash.
#include <gtest/gtest.h>

#include "game/level/LevelDashboard.h"

namespace {

TEST(LevelDashboardTest, TensionTurnsAmberThenFlashesRed) {
  struct Case {
    float share;
    float time;
    float red, green;  // expected, roughly
  };
  const Case cases[] = {{0.0f, 0, 0.30f, 0.85f}, {0.59f, 0, 0.30f, 0.85f}, {0.6f, 0, 1.0f, 0.72f},
                        {0.84f, 0, 1.0f, 0.72f}, {0.9f, 0.0f, 1.0f, 0.18f}, {0.9f, 0.13f, 0.55f, 0.08f}};
  for (const Case& c : cases) {
    tr::Color colour = LevelDashboard::TensionColour(c.share, 0.6f, 0.85f, c.time);
    EXPECT_NEAR(colour.r, c.red, 0.01f) << c.share << " at " << c.time;
    EXPECT_NEAR(colour.g, c.green, 0.01f) << c.share << " at " << c.time;
  }
}

// The bar fills with the gap from where the cars started to where the chain
// parts; closer than the start is calm, and a chain with no room to stretch
// (a degenerate rig) never shows a strain it cannot measure.
TEST(LevelDashboardTest, StrainFillsWithTheGapFromTheStartToWhereTheChainParts) {
  struct Case {
    float span, calm, parts, share;
  };
  const Case cases[] = {{6.0f, 6.0f, 8.5f, 0.0f}, {4.0f, 6.0f, 8.5f, 0.0f},  {7.25f, 6.0f, 8.5f, 0.5f},
                        {8.5f, 6.0f, 8.5f, 1.0f}, {9.5f, 6.0f, 8.5f, 1.0f},  {7.0f, 8.5f, 8.5f, 0.0f},
                        {9.0f, 9.0f, 8.5f, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(LevelDashboard::StretchShare(c.span, c.calm, c.parts), c.share, 1e-5f)
        << c.span << " m between anchors that started " << c.calm << " m apart, parting at " << c.parts;
  }
}

}  // namespace
