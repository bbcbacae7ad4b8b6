// Progress defaults, the ownership and level-counter encodings, and the
// class-wide values that carry state between scenes.
#include <gtest/gtest.h>

#include "game/level/GameManager.h"
#include "game/menus/PageHandler.h"
#include "game/state/GameEnum.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Reflect.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Checks what is written to the key-value store and how the stored values are read, then the
// registered class-wide fields. The fixture plugs an in-memory store into the engine, and the
// defaults and accessors reach it without being passed it. The store is declared before the
// engine, so it is destroyed after it. The ownership and level checks are plain functions and need
// neither.
class ProgressStoreTest : public ::testing::Test {
 protected:
  ProgressStoreTest() { engine.SetStore(&store); }
  tr::KeyValueStore store{":memory:"};
  tr::Engine engine;
};

TEST_F(ProgressStoreTest, FreshInstallGetsEveryDefault) {
  PageHandler::SetStoreDefaults();
  EXPECT_EQ(store.GetInt("totalCoins"), 0);
  // Reading 0 alone would not prove that the default was written, so the key's presence is checked
  // as well.
  EXPECT_TRUE(store.HasKey("totalCoins"));
  // One character stands for each vehicle; only index 0 starts out owned.
  EXPECT_EQ(store.GetString("vehiclePurchased"), "100000000000000000000000000000");
  EXPECT_EQ(store.GetInt("levelUnlocked"), 1);
  EXPECT_EQ(store.GetInt("levelUnlockedWithoutChain"), 1);
  EXPECT_EQ(store.GetString("isShareDone"), "false");
}

TEST_F(ProgressStoreTest, PresentKeysAreNeverOverwritten) {
  store.SetInt("totalCoins", 1234);
  store.SetString("vehiclePurchased", "1101");  // another length: left as it is
  store.SetInt("levelUnlocked", 36);
  store.SetString("isShareDone", "true");
  // Each key is judged on its own: levelUnlockedWithoutChain is the one left unset above, and it
  // alone receives its default.
  PageHandler::SetStoreDefaults();
  EXPECT_EQ(store.GetInt("totalCoins"), 1234);
  EXPECT_EQ(store.GetString("vehiclePurchased"), "1101");
  EXPECT_EQ(store.GetInt("levelUnlocked"), 36);
  EXPECT_EQ(store.GetInt("levelUnlockedWithoutChain"), 1);
  EXPECT_EQ(store.GetString("isShareDone"), "true");
}

TEST(OwnershipString, ReadsAnyLengthSafely) {
  struct Case {
    std::string ownership;
    int index;
    bool owned;
  };
  // A vehicle is owned only if its index falls inside the string and the character there is '1'.
  // "1101" owns index 3 but has no index 4, and the 'x' in "1x1" counts as not owned.
  const Case cases[] = {
      {"100000000000000000000000000000", 0, true},  {"100000000000000000000000000000", 1, false},
      {"111111111111111111111111111111", 29, true}, {"1101", 3, true},
      {"1101", 4, false},                           {"", 0, false},
      {"111", -1, false},                           {"1x1", 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameEnum::IsVehicleOwned(c.ownership, c.index), c.owned) << c.ownership << " @" << c.index;
  }
}

TEST(LevelCounter, ThirtySixMeansEveryLevelPlayable) {
  struct Case {
    int counter;
    int level;
    bool playable;
  };
  // Levels count from 1 and are playable up to and including the counter: 7 allows level 7 but not
  // 8. 36 is one past the 35 levels, and level 0 is refused even then.
  const Case cases[] = {{1, 1, true}, {1, 2, false}, {7, 7, true}, {7, 8, false},
                        {35, 35, true}, {36, 35, true}, {36, 1, true}, {0, 1, false}, {36, 0, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameEnum::IsLevelPlayable(c.counter, c.level), c.playable) << c.counter << "/" << c.level;
  }
}

TEST_F(ProgressStoreTest, AccessorPairsUseTheirOwnKeys) {
  // Three different numbers, so that two accessors sharing or swapping a key would be noticed.
  GameEnum::SetRedirectDirectToUpgradePage(3);
  GameEnum::SetControlsTypeEnum(2);
  GameEnum::SetLatestVehicleUnlocked(5);
  GameEnumsData::SetIsRadeDone(1);
  GameEnumsData::SetIsShareDone(1);
  EXPECT_EQ(store.GetInt("rddtup"), 3);
  EXPECT_EQ(store.GetInt("controlstypeenum"), 2);
  EXPECT_EQ(store.GetInt("latestVehicleUnlocked"), 5);
  EXPECT_EQ(store.GetInt("ratedone"), 1);
  EXPECT_EQ(store.GetInt("sharedone"), 1);
  // The text flag "isShareDone" is a different key from the integer "sharedone".
  EXPECT_FALSE(store.HasKey("isShareDone"));
}

// Their starting values are checked in a fresh process by the scenario
// class_wide_start_values; here other tests may already have moved them.
TEST(ClassWideValues, AreRegisteredWithTheirTypes) {
  struct Case {
    const char* className;
    const char* field;
    // Only the kind of this value is compared, so Value(1) asks for an integer and Value(false)
    // for a boolean; the number itself does not matter.
    tr::Value expected;
  };
  const Case cases[] = {
      {"LevelSelection", "levelNumber", tr::Value(1)},   {"Upgrade", "carIndex", tr::Value(0)},
      {"Menu", "playWithoutChain", tr::Value(false)},    {"GameManager", "playWithoutChain", tr::Value(false)},
      {"GameManager", "cameFromMenu", tr::Value(false)}, {"LevelComplete", "isLevelComplete", tr::Value(false)},
      {"LevelFail", "isLevelFail", tr::Value(false)},    {"GameEnumsData", "showAdFromIndex", tr::Value(1)},
      {"GameEnumsData", "adsOrder", tr::Value(0)},       {"GameEnumsData", "rewardedAdsOrder", tr::Value(0)},
      {"GameEnumsData", "internalAdsOrder", tr::Value(0)}, {"GameEnum", "totalLevels", tr::Value(35)},
  };
  for (const Case& c : cases) {
    const tr::ClassInfo* type = tr::ClassRegistry::Get().Find(c.className);
    // These checks must stop the test rather than just record a failure, as the pointers are
    // dereferenced right after.
    ASSERT_NE(type, nullptr) << c.className;
    const tr::FieldInfo* field = type->FindField(c.field);
    ASSERT_NE(field, nullptr) << c.className << "." << c.field;
    // Has to hold before getStatic is called, since that reads the field without an object.
    ASSERT_TRUE(field->isStatic);
    EXPECT_EQ(field->getStatic().KindName(), c.expected.KindName()) << c.className << "." << c.field;
  }
}

TEST(ClassWideValues, ConstantsRefuseWrites) {
  const tr::FieldInfo* field = tr::ClassRegistry::Get().Find("GameEnum")->FindField("totalLevels");
  // The write is dropped quietly: the call returns as usual and the value stays 35.
  field->setStatic(tr::Value(12));
  EXPECT_EQ(field->getStatic().ToString(), "35");
}

}  // namespace
