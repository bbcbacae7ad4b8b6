// Save points: driving through one records it and the time left, once; a
// continue then puts the vehicle back on it with that time.
#include <gtest/gtest.h>

#include "game/level/CheckpointBanner.h"
#include "game/level/GameManager.h"
#include "game/level/LevelData.h"
#include "game/level/SavePoint.h"
#include "game/level/SavePointHandler.h"
#include "game/state/SoundSlots.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/level/CourseTestKit.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

using course_test::LevelFixture;

using SoundSlots::kSoundSavePoint;

class SavePointTest : public ::testing::Test {
 protected:
  SavePointTest() : level(3, true) { level.ToGo(); }
  void DriveThrough(const char* gate) {
    LevelFixture::Place(level.Body(), level.Gate(gate));
    level.Frames(3);
  }
  LevelFixture level;
};

TEST_F(SavePointTest, IsCollectedOnceWithTheTimeLeft) {
  ASSERT_EQ(SavePointHandler::_instance->lastSavePoint, nullptr);
  LevelData::_instance->timeToReach = 42;
  DriveThrough("SavePoint1");
  tr::Object& first = level.Gate("SavePoint1");
  EXPECT_EQ(SavePointHandler::_instance->lastSavePoint, &first);
  EXPECT_FLOAT_EQ(SavePoint::timeWhenSavepointCollected, 42);
  EXPECT_FALSE(first.GetComponent<tr::BoxCollider>()->enabled());
  EXPECT_EQ(LevelFixture::Sounds(kSoundSavePoint), 1);
  // A second pass through the same gate changes nothing.
  LevelData::_instance->timeToReach = 30;
  DriveThrough("SavePointHandler");  // off the gate first
  DriveThrough("SavePoint1");
  EXPECT_FLOAT_EQ(SavePoint::timeWhenSavepointCollected, 42);
  EXPECT_EQ(LevelFixture::Sounds(kSoundSavePoint), 1);
}

// The player sees the save point taken, for a moment, once per save point.
TEST_F(SavePointTest, CollectingShowsTheCheckpointBannerForAMoment) {
  ASSERT_NE(CheckpointBanner::_instance, nullptr);
  tr::Object* banner = CheckpointBanner::_instance->banner;
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->activeInHierarchy());
  DriveThrough("SavePoint1");
  EXPECT_TRUE(banner->activeInHierarchy());
  level.Frames(static_cast<int>(CheckpointBanner::kShownSeconds * 60) + 5);
  EXPECT_FALSE(banner->activeInHierarchy());
  DriveThrough("SavePointHandler");
  DriveThrough("SavePoint1");  // already taken: no second banner
  EXPECT_FALSE(banner->activeInHierarchy());
}

TEST_F(SavePointTest, TheLastOneCollectedIsTheRespawnEvenOutOfOrder) {
  DriveThrough("SavePoint2");
  DriveThrough("SavePoint1");
  EXPECT_EQ(SavePointHandler::_instance->lastSavePoint, &level.Gate("SavePoint1"));
  EXPECT_EQ(LevelFixture::Sounds(kSoundSavePoint), 2);
}

TEST_F(SavePointTest, ContinuingAfterACrashPutsTheVehicleBackWithTheRecordedTime) {
  LevelData::_instance->timeToReach = 42;
  DriveThrough("SavePoint1");
  LevelData::_instance->timeToReach = 30;
  ASSERT_TRUE(level.Crash());
  ASSERT_TRUE(level.RunUntil(4, [] { return GameManager::_instance->isPreLevelFail; }));
  GameManager::_instance->WatchVideoAndContinue();
  level.Seconds(1);
  EXPECT_NEAR(LevelData::_instance->timeToReach, 42, 1.01f);
  EXPECT_LT(tr::Distance(level.Body().transform.position(), level.Gate("SavePoint1").transform.position()), 1.0f);
}

}  // namespace

namespace {

// A level built without a save point handler still notes the time; it only has no respawn to offer.
TEST(SavePointFaultTest, WithoutAHandlerTheTimeIsStillNoted) {
  physics_test::Scene scene;
  tr::Object* gate = scene.StaticBox("SavePoint", {0, 1, 0}, {6, 3, 2}, true);
  gate->AddComponent<SavePoint>();
  tr::Rigidbody* car = scene.Box("Car", {0, 1, -20}, {1.8f, 0.8f, 4}, 1200);
  car->SetUseGravity(false);
  car->gameObject().tag = "Player";
  SavePoint::timeWhenSavepointCollected = 7;
  scene.Steps(1);
  car->Teleport({0, 1, 0}, tr::Quat::Identity());
  scene.Steps(2);
  EXPECT_FALSE(gate->GetComponent<tr::BoxCollider>()->enabled());
  EXPECT_FLOAT_EQ(SavePoint::timeWhenSavepointCollected, 7) << "no level data: the note is left alone";
  EXPECT_EQ(SavePointHandler::_instance, nullptr);
}

}  // namespace
