// Meshes the fog hides completely are left out of a view that draws the sky
// (whose horizon takes the fog's colour): the distance is where each fog mode
// leaves under 1/10000 of a mesh's colour, and no fog (or a fog that never
// closes) hides nothing. Over a plain clear colour every mesh is still drawn
// (the scene render test's fog case).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/RenderSettings.h"
#include "platform/render/FogUniforms.h"

namespace {

using tr::FogMode;
using tr::RenderSettings;

// The shaders' fog amount at distance d.
float FogAmount(FogMode mode, float d) {
  switch (mode) {
    case FogMode::Linear:
      return std::clamp((d - RenderSettings::fogStartDistance) /
                            (RenderSettings::fogEndDistance - RenderSettings::fogStartDistance), 0.0f, 1.0f);
    case FogMode::Exponential: return 1 - std::exp(-RenderSettings::fogDensity * d);
    case FogMode::ExponentialSquared: {
      float k = RenderSettings::fogDensity * d;
      return 1 - std::exp(-k * k);
    }
  }
  return 0;
}

struct FogCase {
  FogMode mode;
  float density, start, end;
};

class FogCullTest : public ::testing::TestWithParam<FogCase> {
 protected:
  ~FogCullTest() override { RenderSettings::Reset(); }
};

TEST_P(FogCullTest, MeshesPastTheDistanceShowNothingButFog) {
  const FogCase& c = GetParam();
  RenderSettings::fog = true;
  RenderSettings::fogMode = c.mode;
  RenderSettings::fogDensity = c.density;
  RenderSettings::fogStartDistance = c.start;
  RenderSettings::fogEndDistance = c.end;
  float hidden = tr::FullyFoggedDistance();
  ASSERT_TRUE(std::isfinite(hidden));
  EXPECT_GE(FogAmount(c.mode, hidden), 0.9999f);
  EXPECT_LT(FogAmount(c.mode, hidden * 0.8f), 0.9999f);  // not much further out than it must be
}

INSTANTIATE_TEST_SUITE_P(Modes, FogCullTest,
                         ::testing::Values(FogCase{FogMode::Linear, 0.01f, 150, 480},
                                           FogCase{FogMode::Exponential, 0.02f, 0, 0},
                                           FogCase{FogMode::ExponentialSquared, 0.01f, 0, 0}));

TEST(FogCullNoFogTest, NoFogOrNoDensityHidesNothing) {
  RenderSettings::fog = false;
  EXPECT_TRUE(std::isinf(tr::FullyFoggedDistance()));
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::ExponentialSquared;
  RenderSettings::fogDensity = 0;
  EXPECT_TRUE(std::isinf(tr::FullyFoggedDistance()));
  RenderSettings::Reset();
}

}  // namespace
