// Level set-up: the AI's top speed per level and mode, the timer label, and
// the data faults the set-up survives (lists too short, unknown levels).
#include <gtest/gtest.h>

#include "game/level/GameManager.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelData.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Upgrade.h"
#include "platform/ui/Text.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

struct SpeedCase {
  bool withoutChain;
  int level;
  float speed;
};

// Each row is mode, level, expected speed. The rows sit on both sides of the points where the
// speed changes, because the table does not simply rise: the chain mode goes 75 at level 9, 70 at
// 10, 75 at 13 and 70 again at 15. Level 36, one past the 35 levels that have rewards, still gets
// the speed of the last band, 120 without the chain and 150 with it.
TEST(AiTopSpeed, FollowsTheLevelTableOfEachMode) {
  const SpeedCase cases[] = {
      {false, 1, 40},   {false, 3, 40},   {false, 4, 65},   {false, 6, 65},   {false, 7, 70},
      {false, 8, 72},   {false, 9, 75},   {false, 10, 70},  {false, 12, 70},  {false, 13, 75},
      {false, 14, 75},  {false, 15, 70},  {false, 16, 85},  {false, 17, 80},  {false, 18, 85},
      {false, 21, 85},  {false, 22, 100}, {false, 25, 100}, {false, 26, 150}, {false, 35, 150},
      {true, 1, 85},    {true, 5, 85},    {true, 6, 95},    {true, 10, 95},   {true, 11, 100},
      {true, 15, 100},  {true, 16, 120},  {true, 35, 120},  {true, 36, 120},  {false, 36, 150},
  };
  for (const SpeedCase& c : cases) {
    EXPECT_EQ(GameManager::AiTopSpeed(c.withoutChain, c.level), c.speed)
        << (c.withoutChain ? "without chain" : "chain") << ", level " << c.level;
  }
}

TEST(TimerLabel, ShowsWholeMinutesAndTwoDigitSeconds) {
  // Fractions are dropped, not rounded, so 59.5 reads "0:59". Minutes run on past the hour, so
  // 3600 reads "60:00", and a negative time shows as zero.
  const std::pair<float, const char*> cases[] = {
      {75, "1:15"}, {74, "1:14"}, {29, "0:29"}, {10, "0:10"}, {9, "0:09"},
      {0, "0:00"},  {3600, "60:00"}, {59.5f, "0:59"}, {-1, "0:00"},
  };
  for (const auto& [seconds, label] : cases) EXPECT_EQ(LevelData::FormatTime(seconds), label) << seconds;
}

using LevelSetup = leveltest::LevelScene;

// Level 8 is the one chain level in the speed table with 72, so a speed taken from a neighbouring
// row would show here.
TEST_F(LevelSetup, ChainLevelSetsTheSpeedSentenceAndKeepsTheChain) {
  Open(8, false);
  EXPECT_FLOAT_EQ(Level().aiSped, 72);
  EXPECT_EQ(Level().aiSpeedTxtDescription->text, "Ai Speed is 72 Maintain The Same Speed.");
  EXPECT_FALSE(GameManager::playWithoutChain);
  EXPECT_TRUE(Level().chain->activeInHierarchy());
  EXPECT_FALSE(Level().raceTracker->activeSelf());
  ASSERT_NE(Level().myLevel, nullptr);
  EXPECT_EQ(Level().myLevel->name, "Level8");
  EXPECT_TRUE(Level().myLevel->activeInHierarchy());
  EXPECT_EQ(LevelData::_instance, Level().myLevel->GetComponent<LevelData>());
}

// However the index came to be (past the garage, or a vehicle never bought),
// the level drives the vehicle bought last, never one the player does not own.
TEST_F(LevelSetup, AVehicleNotOwnedGivesWayToTheLastOneBought) {
  // 99 lies past the vehicle list, while 3 is a vehicle not bought. The fixture's store holds no
  // purchases, which leaves the front vehicle as the only right answer. The index has to be set
  // before Open, since the vehicle is chosen as the scene starts.
  for (int index : {99, 3}) {
    Upgrade::carIndex = index;
    Open(2, true);
    ASSERT_NE(Level().myVehicle, nullptr);
    EXPECT_EQ(Level().myVehicle, Level().player_Vehicle.front()) << index;
    EXPECT_TRUE(Level().myVehicle->activeInHierarchy());
  }
}

TEST_F(LevelSetup, TestingNumbersPastTheListsFallBackToTheNearestEntry) {
  // Presets must be in place before the scene loads to reach its GameManager. The scene is loaded
  // directly because Open would mark it as coming from the menu, and the menu's choice would then
  // stand in place of the testing numbers.
  engine.world().AddPreset({"GameManager", "isTesting", tr::Value(true)});
  engine.world().AddPreset({"GameManager", "testingLevel", tr::Value(40)});
  engine.world().AddPreset({"GameManager", "testing_aiVehicle", tr::Value(0)});
  ASSERT_TRUE(engine.scenes().LoadSceneNow("InGame"));
  engine.Frame(leveltest::kFrame);
  EXPECT_EQ(Level().myLevel, Level().levels.back());
  // Testing number 0 lies below the list and gives the first vehicle, just as 40 lies above the
  // levels and gives the last.
  EXPECT_EQ(Level().aiVehicle, Level().ai_Vehicle.front());
  EXPECT_TRUE(GameManager::playWithoutChain);
  EXPECT_FLOAT_EQ(Level().aiSped, 120);  // level 40 is "any other level" of the race
}

TEST_F(LevelSetup, RewardOfALevelWithoutAnEntryIsNothing) {
  Open(1, false);
  // Levels count from 1 and the reward list from 0, so level 1 reads entry 0. With 35 entries,
  // levels 0 and 36 both fall outside and earn 0.
  EXPECT_EQ(LevelComplete::RewardOf(1), Level().levelReward[0]);
  EXPECT_EQ(LevelComplete::RewardOf(36), 0);
  EXPECT_EQ(LevelComplete::RewardOf(0), 0);
  for (size_t i = 1; i < Level().levelReward.size(); ++i) EXPECT_GT(Level().levelReward[i], Level().levelReward[i - 1]);
  EXPECT_EQ(Level().levelReward.size(), 35u);
}

TEST_F(LevelSetup, SceneOpenedWithoutMenuOrTestingChoosesNothingAndKeepsRunning) {
  // Neither the menu flag nor the testing flag is set, so the level and vehicle stay null. The
  // calls below must cope with that.
  ASSERT_TRUE(engine.scenes().LoadSceneNow("InGame"));
  Seconds(2);
  EXPECT_EQ(Level().myLevel, nullptr);
  EXPECT_EQ(Level().myVehicle, nullptr);
  Level().HideInstruction_1();  // no level data is live: the timer simply does not start
  Level().WatchVideoAndContinue();
  Seconds(5);
  EXPECT_FALSE(Level().isLevelFail);
}

}  // namespace
