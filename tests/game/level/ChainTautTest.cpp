// The chain as a player meets it: while the two cars drive on it its links
// stay joined in every frame, and once the player lets it be pulled taut
// (braking, or just coasting while the AI drives on) it breaks within about
// a second, never growing past its length by more than a little slack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/level/GameManager.h"
#include "platform/physics/ChainKeeper.h"
#include "platform/physics/Joint.h"
#include "platform/vehicle/DrivingSession.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/level/CourseTestKit.h"

namespace {

using course_test::LevelFixture;

constexpr float kVisibleGap = 0.05f;  // metres between neighbouring links anyone would notice
constexpr float kSlack = 0.6f;        // metres past its length a taut chain may give

float LargestGap(const LevelFixture& level) {
  const GameManager& game = *GameManager::_instance;
  float largest = 0;
  tr::Vec3 previous = game.chainJointLeft->transform.position();
  for (tr::Object* link : level.Chain()->children()) {
    const tr::Transform& t = link->transform;
    float half = std::fabs(link->GetComponent<tr::Joint>()->anchor.z);
    largest = std::max(largest, tr::Distance(previous, t.position() - t.forward() * half));
    previous = t.position() + t.forward() * half;
  }
  return std::max(largest, tr::Distance(previous, game.chainJointRight->transform.position()));
}

struct PullCase {
  const char* name;
  int level;
  bool brake;  // else the player only lifts off
  // How far under its top speed the AI may still be when the pull starts: on
  // level 30 it takes the bends between the straights at about 135 of its 150.
  float belowTop = 3;
};

class ChainTautTest : public ::testing::TestWithParam<PullCase> {};

TEST_P(ChainTautTest, StaysJoinedAtSpeedThenBreaksSoonAfterBeingPulledTaut) {
  LevelFixture level(GetParam().level, false);
  level.ToGo();
  level.Autopilot();
  float largest = 0;
  ASSERT_TRUE(level.RunUntil(40, [&] {
    largest = std::max(largest, LargestGap(level));
    return level.Ai()->speed > GameManager::_instance->aiSped - GetParam().belowTop;
  }));
  for (int frame = 0; frame < 300; ++frame) {
    level.Frames(1);
    largest = std::max(largest, LargestGap(level));
  }
  EXPECT_LT(largest, kVisibleGap) << "a gap opened while both drove";
  ASSERT_EQ(level.JointedLinks(), 20);

  auto* keeper = level.Chain()->GetComponent<tr::ChainKeeper>();
  float length = keeper->length();
  tr::StopAutopilot(*level.Player());
  float taut = -1, widest = 0, seconds = 0;
  while (seconds < 20 && level.JointedLinks() == 20) {
    level.Player()->input.brake = GetParam().brake ? 1.0f : 0.0f;
    level.Frames(1);
    seconds += 1.0f / 60;
    if (level.JointedLinks() < 20) break;
    widest = std::max(widest, keeper->span());
    if (taut < 0 && keeper->span() > length) taut = seconds;
    largest = std::max(largest, LargestGap(level));
  }
  ASSERT_LT(level.JointedLinks(), 20) << "the chain never broke";
  EXPECT_EQ(level.JointedLinks(), 19) << "a taut chain parts at one link";
  EXPECT_GE(taut, 0);
  EXPECT_LT(seconds - taut, 1.2f) << "held on too long after being pulled taut";
  EXPECT_LT(widest, length + kSlack);
  EXPECT_LT(largest, kVisibleGap) << "a gap opened while it was pulled";
}

INSTANTIATE_TEST_SUITE_P(Pulls, ChainTautTest,
                         ::testing::Values(PullCase{"Level10Coasting", 10, false}, PullCase{"Level10Braking", 10, true},
                                           PullCase{"Level30At150Braking", 30, true, 20},
                                           PullCase{"Level30At150Coasting", 30, false, 20}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
