// The player-vehicle watcher: air control while the ground probe finds
// nothing, the crash on off-course ground (which popup follows is settled at
// the touch) and the finish.
#include <gtest/gtest.h>

#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "game/level/SavePointHandler.h"
#include "game/state/SoundSlots.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/level/CourseTestKit.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

using course_test::LevelFixture;
using tr::Vec3;

using SoundSlots::kSoundFailed;
using SoundSlots::kSoundComplete;

struct AirCase {
  float pitch;        // degrees, as the engine reads it back
  bool ground;        // a floor within the probe's reach
  Vec3 expectedSpin;  // after one physics step from a spin of (0.5, 1, 0)
};

class AirControlTest : public ::testing::TestWithParam<AirCase> {};

TEST_P(AirControlTest, LevelsTheCarOnlyWhileTheProbeFindsNothing) {
  const AirCase& c = GetParam();
  physics_test::Scene scene;
  if (c.ground) scene.StaticBox("Floor", {0, 8.5f, 0}, {20, 1, 20});  // 1 m down: in the probe's reach, not the wheels'
  tr::Object* car = scene.world().CreateObject("Car");
  car->transform.SetPositionAndRotation({0, 10, 0}, tr::Quat::Euler(c.pitch, 0, 0));
  car->AddComponent<tr::BoxCollider>()->size = {1.8f, 0.8f, 4};
  auto* body = car->AddComponent<tr::Rigidbody>();
  body->SetUseGravity(false);
  body->SetAngularDrag(0);
  car->AddComponent<tr::VehicleController>();
  car->AddComponent<PlayerManager>()->hitDistance = 1.2f;
  scene.Steps(1);
  body->SetAngularVelocity({0.5f, 1, 0});
  scene.Steps(1);
  Vec3 spin = body->angularVelocity();
  EXPECT_NEAR(spin.x, c.expectedSpin.x, 2e-3f) << c.pitch;
  EXPECT_NEAR(spin.y, c.expectedSpin.y, 2e-3f) << c.pitch;
  EXPECT_NEAR(spin.z, c.expectedSpin.z, 2e-3f) << c.pitch;
}

// A unit torque as angular acceleration adds 0.02 rad/s per step; left is -x.
INSTANTIATE_TEST_SUITE_P(Pitches, AirControlTest,
                         ::testing::Values(AirCase{2, false, {-0.02f, 0, 0}},      // left torque, spin stopped
                                           AirCase{10, false, {0.52f, 1, 0}},      // right torque, spin kept
                                           AirCase{358, false, {0.52f, 1, 0}},     // nose up counts as above 3
                                           AirCase{2, true, {0.5f, 1, 0}}));       // on the ground: left alone

class CrashTest : public ::testing::Test {
 protected:
  CrashTest() : level(1, true) { level.ToGo(); }
  GameManager& Game() { return *GameManager::_instance; }
  LevelFixture level;
};

TEST_F(CrashTest, WithoutASavePointTheFailPopupFollowsTwoSecondsAfterTheTouch) {
  ASSERT_TRUE(level.Crash());
  // Collecting a save point after the touch does not change the popup chosen at it.
  SavePointHandler::_instance->lastSavePoint = &level.Gate("SavePoint1");
  level.Seconds(1.8f);
  EXPECT_FALSE(Game().isLevelFail) << "not before two seconds";
  level.Seconds(0.4f);
  EXPECT_TRUE(Game().isLevelFail);
  EXPECT_FALSE(Game().isPreLevelFail);
  EXPECT_TRUE(Game().levelFailPage->activeSelf());
  level.Crash();  // driving on across the terrain in the same attempt schedules nothing more
  level.Seconds(3);
  EXPECT_EQ(LevelFixture::Sounds(kSoundFailed), 1);
}

TEST_F(CrashTest, WithASavePointTheContinueOfferFollows) {
  SavePointHandler::_instance->lastSavePoint = &level.Gate("SavePoint1");
  ASSERT_TRUE(level.Crash());
  level.Seconds(2.2f);
  EXPECT_TRUE(Game().isPreLevelFail);
  EXPECT_FALSE(Game().isLevelFail);
  EXPECT_TRUE(Game().preLevelFailPage->activeSelf());
}

TEST_F(CrashTest, TheFinishCompletesTheLevelAndLaterTouchesCountForNothing) {
  LevelFixture::Place(level.Body(), level.Gate("Finish"));
  level.Frames(3);
  EXPECT_EQ(Game().eRaceResults, raceResults::palyerWin);
  EXPECT_TRUE(Game().isLevelComplete);
  EXPECT_TRUE(Game().levelCompletePage->activeSelf());
  EXPECT_EQ(LevelFixture::Sounds(kSoundComplete), 1);
  EXPECT_FALSE(level.Crash()) << "off the road after the finish";
  EXPECT_FALSE(PlayerManager::isCollided);
  EXPECT_FALSE(Game().isLevelFail);
}

TEST_F(CrashTest, AFinishWithinTheTwoSecondsCompletesAndNoFailPopupStacksOverIt) {
  ASSERT_TRUE(level.Crash());
  LevelFixture::Place(level.Body(), level.Gate("Finish"));
  level.Frames(3);
  EXPECT_TRUE(Game().isLevelComplete);
  EXPECT_TRUE(Game().levelCompletePage->activeSelf());
  level.Seconds(2.2f);
  EXPECT_FALSE(Game().levelFailPage->activeSelf()) << "one result popup at a time";
  EXPECT_EQ(LevelFixture::Sounds(kSoundFailed), 0);
}

TEST_F(CrashTest, TheFinishIsIgnoredWhileTheContinueOfferShowsOrAfterTheAiWon) {
  for (bool aiWon : {false, true}) {
    Game().isPreLevelFail = !aiWon;
    Game().eRaceResults = aiWon ? raceResults::aiWin : raceResults::none;
    LevelFixture::Place(level.Body(), level.Gate("Finish"));
    level.Frames(3);
    EXPECT_FALSE(Game().isLevelComplete) << aiWon;
    EXPECT_EQ(LevelFixture::Sounds(kSoundComplete), 0) << aiWon;
    LevelFixture::Place(level.Body(), level.Gate("SavePoint1"));
    level.Frames(3);
  }
}

}  // namespace
