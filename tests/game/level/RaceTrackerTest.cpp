// The race-progress bar: still for its first two seconds, then the leader's
// glow (neither on equal distances) and both bars following the distances
// to the finish, frozen once the level is decided.
#include <gtest/gtest.h>

#include "game/level/GameManager.h"
#include "game/level/RaceTracker.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "tests/game/level/CourseTestKit.h"

namespace {

using course_test::LevelFixture;

// The tracker is looked up in the built level and may come back null, so the first test asserts it
// before use.
class RaceTrackerTest : public ::testing::Test {
 protected:
  RaceTrackerTest() : level(5, true) { tracker = level.engine.world().FindObjectOfType<RaceTracker>(); }
  bool PlayerGlows() const { return tracker->playerGlowImg->gameObject().activeSelf(); }
  bool AiGlows() const { return tracker->aiGlowImg->gameObject().activeSelf(); }
  LevelFixture level;
  RaceTracker* tracker = nullptr;
};

TEST_F(RaceTrackerTest, WaitsTwoSecondsThenLightsTheLeader) {
  ASSERT_NE(tracker, nullptr);
  // 1.8 s and then 2.2 s in total fall on either side of the two-second wait.
  level.Seconds(1.8f);
  EXPECT_FALSE(tracker->isInitialised);
  EXPECT_FALSE(PlayerGlows());
  EXPECT_FALSE(AiGlows());
  EXPECT_FLOAT_EQ(tracker->playerSlider->value(), 1) << "not updated yet";
  level.Seconds(0.4f);
  ASSERT_TRUE(tracker->isInitialised);
  EXPECT_EQ(tracker->finishObj, &level.Gate("Finish"));
  EXPECT_FLOAT_EQ(tracker->playerSlider->maxValue(), tracker->finalDistance);
  EXPECT_TRUE(AiGlows()) << "the AI vehicle starts nearer the finish";
  EXPECT_FALSE(PlayerGlows());
  // Moving the player to the second save point puts it nearer the finish than the AI vehicle, so
  // the glow has to change sides.
  LevelFixture::Place(level.Body(), level.Gate("SavePoint2"));
  level.Frames(3);
  EXPECT_TRUE(PlayerGlows());
  EXPECT_FALSE(AiGlows());
  // Pointing both at the same object makes the distances exactly equal, whatever the course looks
  // like.
  tracker->ai = tracker->player;  // equal distances
  level.Frames(3);
  EXPECT_FALSE(PlayerGlows());
  EXPECT_FALSE(AiGlows());
}

TEST_F(RaceTrackerTest, FreezesOnceTheLevelIsDecided) {
  level.Seconds(2.2f);
  // A bar that had never started would also stand still, so the tracker must be running before the
  // level is decided.
  ASSERT_TRUE(tracker->isInitialised);
  GameManager::_instance->isLevelFail = true;
  float bar = tracker->playerSlider->value();
  // The same move gave the player the lead in the test above, so a bar still being updated would
  // change here.
  LevelFixture::Place(level.Body(), level.Gate("SavePoint2"));
  level.Frames(5);
  EXPECT_FLOAT_EQ(tracker->playerSlider->value(), bar);
}

TEST(RaceTrackerFaultTest, WithNothingToMeasureTheBarsStayStill) {
  tr::Engine engine;
  auto* tracker = engine.world().CreateObject("RaceTracker")->AddComponent<RaceTracker>();
  // 150 frames are 2.5 s, past the two-second wait, so the tracker has had its chance to start.
  for (int i = 0; i < 150; ++i) engine.Frame(1.0 / 60);
  EXPECT_FALSE(tracker->isInitialised) << "no level controller, vehicles or finish";
}

}  // namespace
