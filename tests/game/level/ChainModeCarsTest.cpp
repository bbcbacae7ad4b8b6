// On the chain the two cars are solid to each other (only the links pass
// through them), as they are as rivals: a player who drives into the AI
// car's back stops at it instead of driving through it.
#include <gtest/gtest.h>

#include "game/level/GameManager.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/level/CourseTestKit.h"

namespace {

using course_test::LevelFixture;

class ChainModeCarsTest : public ::testing::TestWithParam<bool> {};

TEST_P(ChainModeCarsTest, ThePlayerCannotDriveThroughTheAiCar) {
  LevelFixture level(4, GetParam());
  level.ToGo();
  level.Ai()->canControl = false;  // the AI car stands where it started
  float aheadAtStart = level.Ai()->transform().position().z - level.Player()->transform().position().z;
  ASSERT_GT(aheadAtStart, 4.0f);
  float closest = aheadAtStart;
  for (int frame = 0; frame < 300; ++frame) {
    level.Player()->input.throttle = 1;
    level.Frames(1);
    closest = std::min(closest, level.Ai()->transform().position().z - level.Player()->transform().position().z);
  }
  EXPECT_GT(closest, 3.0f) << "the cars overlapped";
  if (GetParam()) return;  // the links are hidden without the chain
  EXPECT_EQ(level.JointedLinks(), 20);
  tr::Object& ai = level.Ai()->gameObject();
  EXPECT_TRUE(tr::Physics::GetIgnoreLayerCollision(8, ai.layer())) << "the links must pass the cars";
  EXPECT_TRUE(tr::Physics::GetIgnoreLayerCollision(8, level.Body().layer()));
}

INSTANTIATE_TEST_SUITE_P(Modes, ChainModeCarsTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "WithoutChain" : "OnTheChain"; });

}  // namespace
