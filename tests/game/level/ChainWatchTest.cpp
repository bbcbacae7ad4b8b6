// The chain in play: it follows the vehicles and holds while the player keeps
// pace, gives way when the player brakes or lets the AI pull away, and a
// broken link fails the level two seconds later, once, unless the finish was
// reached first. The goal gate no longer reacts once the chain has broken.
#include <gtest/gtest.h>

#include "game/level/ChainLink.h"
#include "game/level/CheckTrigger.h"
#include "game/level/GameManager.h"
#include "game/state/SoundSlots.h"
#include "platform/physics/ChainBuilder.h"
#include "platform/vehicle/DrivingSession.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/level/CourseTestKit.h"

namespace {

using course_test::LevelFixture;

using SoundSlots::kSoundFailed;

class ChainWatchTest : public ::testing::Test {
 protected:
  ChainWatchTest() : level(10, false) { level.ToGo(); }
  GameManager& Game() { return *GameManager::_instance; }
  void UpToSpeed() {
    level.Autopilot();
    ASSERT_TRUE(level.RunUntil(30, [this] { return level.Ai()->speed > Game().aiSped - 3; }));
  }
  LevelFixture level;
};

TEST_F(ChainWatchTest, FollowsAndHoldsWhileThePlayerKeepsPace) {
  UpToSpeed();
  level.Seconds(5);
  EXPECT_EQ(level.JointedLinks(), 20);
  EXPECT_FALSE(ChainLink::isLevelFail);
  // Every link travelled with the vehicles: none lies back at the start line.
  tr::Vec3 anchor = Game().chainJointLeft->transform.position();
  for (tr::Object* link : level.Chain()->children()) {
    EXPECT_LT(tr::Distance(link->transform.position(), anchor), 8.5f) << link->name;
  }
}

TEST_F(ChainWatchTest, BreaksWhenThePlayerBrakesWhileTheAiDrivesOn) {
  UpToSpeed();
  tr::StopAutopilot(*level.Player());
  EXPECT_TRUE(level.RunUntil(5, [this] {
    level.Player()->input.brake = 1;
    return level.JointedLinks() < 20;
  }));
  EXPECT_TRUE(level.RunUntil(2.2f, [this] { return Game().isLevelFail; }));
}

TEST_F(ChainWatchTest, BreaksWhenThePlayerStopsDrivingWhileTheAiPullsAway) {
  UpToSpeed();
  tr::StopAutopilot(*level.Player());
  EXPECT_TRUE(level.RunUntil(15, [this] { return level.JointedLinks() < 20; }));
}

TEST_F(ChainWatchTest, ABrokenLinkFailsOnceTwoSecondsLaterAndTheGoalGateStopsReacting) {
  level.Seconds(1);
  ASSERT_TRUE(tr::ChainBuilder::BreakLink(*level.Chain(), 5));
  level.Frames(2);
  EXPECT_TRUE(ChainLink::isLevelFail);
  level.Seconds(1.8f);
  EXPECT_FALSE(Game().isLevelFail);
  level.Seconds(0.4f);
  EXPECT_TRUE(Game().isLevelFail);
  ASSERT_TRUE(tr::ChainBuilder::BreakLink(*level.Chain(), 9));
  level.Seconds(3);
  EXPECT_EQ(LevelFixture::Sounds(kSoundFailed), 1);
  LevelFixture::Place(level.Body(), level.Gate("Finish"));
  level.Frames(3);
  EXPECT_FALSE(CheckTrigger::isLevelComplete);
  EXPECT_FALSE(Game().levelCompletePage->activeSelf()) << "a failed level completes nothing";
}

TEST_F(ChainWatchTest, ABreakAfterTheFinishFailsNothing) {
  LevelFixture::Place(level.Body(), level.Gate("Finish"));
  level.Frames(3);
  ASSERT_TRUE(Game().isLevelComplete);
  EXPECT_TRUE(CheckTrigger::isLevelComplete);
  EXPECT_TRUE(level.RunUntil(3, [this] { return level.JointedLinks() < 20; })) << "the jump tore the chain";
  level.Seconds(3);
  EXPECT_FALSE(Game().isLevelFail);
  EXPECT_EQ(LevelFixture::Sounds(kSoundFailed), 0);
}

}  // namespace
