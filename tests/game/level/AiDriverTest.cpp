// The AI vehicle: it waits behind its drive gate for the player's first
// throttle (and its own can-control), takes the course of the level's AI
// set-up, and its arrival at the finish wins the race without the chain
// (the fail popup follows two seconds later whatever the player does) or
// completes the level on the chain.
#include <gtest/gtest.h>

#include <string>

#include "game/level/AIController.h"
#include "game/level/AiManager.h"
#include "game/level/GameManager.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/state/SoundSlots.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/CoursePath.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/level/CourseTestKit.h"

namespace {

using course_test::LevelFixture;

using SoundSlots::kSoundComplete;

GameManager& Game() { return *GameManager::_instance; }

// Steps the level itself, so consecutive calls measure consecutive stretches of play. The result
// is the straight line between the two end positions, not the length of the path driven.
float AiTravel(LevelFixture& level, float seconds) {
  tr::Vec3 from = level.Ai()->transform().position();
  level.Seconds(seconds);
  return tr::Distance(from, level.Ai()->transform().position());
}

TEST(AiDriveGateTest, TheAiStandsStillUntilThePlayersFirstThrottle) {
  LevelFixture level(4, false);
  level.ToGo();
  level.Seconds(1);
  EXPECT_LT(AiTravel(level, 3), 0.05f);
  EXPECT_FALSE(Game().startAiController);
  level.Player()->input.throttle = 1;
  // 0.2 s is 12 frames, enough for the held throttle to be noticed and the gate flag to be set
  // before the AI's travel is measured.
  level.Seconds(0.2f);
  EXPECT_TRUE(Game().startAiController);
  EXPECT_GT(AiTravel(level, 2), 3.0f);
}

TEST(AiDriveGateTest, TheGateAlsoNeedsTheAiVehiclesCanControl) {
  LevelFixture level(4, true);
  level.ToGo();
  // The AI's own flag is cleared before the gate is opened by hand, so the player never has to
  // touch the throttle. Between the two measurements only this flag changes, so the movement after
  // it is due to the flag alone.
  level.Ai()->canControl = false;
  Game().EnableAiControlls();
  level.Seconds(1);
  EXPECT_LT(AiTravel(level, 2), 0.05f);
  level.Ai()->canControl = true;
  EXPECT_GT(AiTravel(level, 2), 3.0f);
}

TEST(AiDriveGateTest, InTheMenuSceneTheGateStandsOpen) {
  tr::Engine engine;
  tr::KeyValueStore store(":memory:");
  engine.SetStore(&store);
  EXPECT_FALSE(AiManager::DriveGateOpen()) << "no level controller, no menu: nobody has driven off";
  engine.world().CreateObject("Menu")->AddComponent<Menu>();
  EXPECT_TRUE(AiManager::DriveGateOpen());
}

TEST(AiSetupTest, TheLevelsSetupIsSwitchedOnAndGivesTheAiItsCourse) {
  LevelFixture level(7, true);
  tr::Object* setup = AIController::ActiveSetup();
  ASSERT_NE(setup, nullptr);
  EXPECT_TRUE(setup->activeInHierarchy());
  // The list counts from 0, so level 7 is entry 6.
  EXPECT_TRUE(setup->IsChildOf(*Game().levels[6]));
  const tr::CoursePath* course = AiManager::_instance->gameObject().GetComponent<tr::AIVehicleController>()->path();
  ASSERT_NE(course, nullptr);
  EXPECT_EQ(course->points().size(), setup->children().size());
}

TEST(AiSetupTest, ALevelPastTheListTakesTheNearestSetup) {
  tr::Engine engine;
  // The selected level is static and outlives this engine, so it is kept here and put back at the
  // end for the tests that follow.
  int selected = LevelSelection::levelNumber;
  // Level 9 would be entry 8, but the list gets only entries 0 to 2, so the last one, entry 2, is
  // expected.
  LevelSelection::levelNumber = 9;
  auto* controller = engine.world().CreateObject("AIController")->AddComponent<AIController>();
  for (int i = 0; i < 3; ++i) {
    tr::Object* setup = engine.world().CreateObject("AiSetup" + std::to_string(i + 1));
    setup->SetActive(false);
    controller->ai.push_back(setup);
  }
  // The list was still empty when the component was added, so the choice can only be made in this
  // frame, after the loop has filled it.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(AIController::ActiveSetup(), controller->ai[2]);
  EXPECT_TRUE(controller->ai[2]->activeSelf());
  EXPECT_FALSE(controller->ai[0]->activeSelf());
  LevelSelection::levelNumber = selected;
}

TEST(AiFinishTest, WithoutTheChainTheAiWinsAndThePlayersLaterFinishChangesNothing) {
  LevelFixture level(2, true);
  level.ToGo();
  LevelFixture::Place(level.Ai()->gameObject(), level.Gate("Finish"));
  level.Frames(3);
  EXPECT_EQ(Game().eRaceResults, raceResults::aiWin);
  EXPECT_TRUE(Game().isLevelFail);
  LevelFixture::Place(level.Body(), level.Gate("Finish"));
  // With the 3 frames before it this makes 93 frames since the AI arrived, about 1.55 s, and the
  // next wait brings it to 129, about 2.15 s. The two-second popup must appear between the two
  // checks.
  level.Seconds(1.5f);
  EXPECT_FALSE(Game().isLevelComplete);
  EXPECT_FALSE(Game().levelFailPage->activeSelf()) << "the popup waits two seconds";
  level.Seconds(0.6f);
  EXPECT_TRUE(Game().levelFailPage->activeSelf());
  EXPECT_FALSE(Game().levelCompletePage->activeSelf());
}

TEST(AiFinishTest, WithoutTheChainTheAiArrivingAfterThePlayerIsIgnored) {
  LevelFixture level(2, true);
  level.ToGo();
  LevelFixture::Place(level.Body(), level.Gate("Finish"));
  level.Frames(3);
  LevelFixture::Place(level.Ai()->gameObject(), level.Gate("Finish"));
  // Waits longer than the two-second delay of the fail popup, so a failure set off by the late AI
  // would have shown by now.
  level.Seconds(2.5f);
  EXPECT_EQ(Game().eRaceResults, raceResults::palyerWin);
  EXPECT_FALSE(Game().isLevelFail);
}

TEST(AiFinishTest, OnTheChainTheAisArrivalCompletesAtOnceAndThePlayersAgain) {
  LevelFixture level(2, false);
  // The counter starts at the level being played, so completing level 2 moves it to 3. A second
  // count from the player's arrival would make it 4.
  level.store.SetInt("levelUnlocked", 2);
  level.ToGo();
  LevelFixture::Place(level.Ai()->gameObject(), level.Gate("Finish"));
  level.Frames(2);
  EXPECT_TRUE(Game().levelCompletePage->activeSelf());
  EXPECT_EQ(Game().eRaceResults, raceResults::none);
  EXPECT_FALSE(Game().isLevelComplete);
  LevelFixture::Place(level.Body(), level.Gate("Finish"));
  level.Frames(3);
  EXPECT_TRUE(Game().isLevelComplete);
  // The sound plays for the AI's arrival and again for the player's, while the unlock counter
  // below must move for only one of them.
  EXPECT_EQ(LevelFixture::Sounds(kSoundComplete), 2);
  EXPECT_EQ(level.store.GetInt("levelUnlocked"), 3) << "the counter moves once";
}

}  // namespace
