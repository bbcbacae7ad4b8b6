// The date keeper: what it stores, and how long ago the stored date was.
#include <gtest/gtest.h>

#include "EngagementRig.h"
#include "game/engagement/TimeMaster.h"
#include "platform/calendar/BinaryDate.h"
#include "platform/calendar/DateText.h"
#include "platform/calendar/WallClock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace engagementtest {
namespace {

class DateKeeperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock("2024-03-15T12:34:56.789");
    keeper = rig.engine->world().CreateObject("TimeMaster")->AddComponent<TimeMaster>();
  }
  void TearDown() override { tr::WallClock::UseSystem(); }
  static void SetClock(const char* local) {
    tr::WallClock::SetUnderTest(*tr::ParseDateText(local), *tr::TimeZone::Load("America/New_York"));
  }

  EngagementRig rig;
  TimeMaster* keeper = nullptr;
};

TEST_F(DateKeeperTest, SavesTheLocalTimeInTheBinaryForm) {
  EXPECT_EQ(TimeMaster::instance, keeper);
  EXPECT_EQ(keeper->saveLocation, "LastSavedDate1");
  keeper->SaveDate();
  EXPECT_EQ(rig.store.GetString("LastSavedDate1"), "-8584910863886885808");
  EXPECT_NEAR(keeper->CheckDate(), 0, 1e-3);
  EXPECT_EQ(keeper->currentDateText(), "2024-03-15T12:34:56.789");
  rig.Play(2);
  EXPECT_NEAR(keeper->CheckDate(), 2, 0.02);
}

TEST_F(DateKeeperTest, ElapsedTimeCrossesADaylightSavingChange) {
  SetClock("2024-03-10T01:00:00");  // an hour before New York's clocks jump to 03:00
  keeper->SaveDate();
  SetClock("2024-03-10T04:00:00");
  // Read in today's zone, as the wall clock does: three hours of readings.
  EXPECT_NEAR(keeper->CheckDate(), 3 * 3600, 1);
}

TEST_F(DateKeeperTest, WhatIsStoredDecidesWhatIsRead) {
  struct Case {
    const char* stored;  // nullptr: no key at all
    double secondsAgo;
  };
  double sinceYearOne = static_cast<double>(*tr::ParseDateText("2024-03-15T12:34:56.789") - 1) / tr::kTicksPerSecond;
  const Case cases[] = {
      {nullptr, sinceYearOne},                 // nothing saved: the time since year 1
      {"1", sinceYearOne},                     // the default, as written
      {"not a date", sinceYearOne},            // unreadable: as if nothing were saved (logged)
      {"99999999999999999999", sinceYearOne},  // out of range
      {"5250147047395277904", 0},              // the same reading with the UTC kind
  };
  for (const Case& c : cases) {
    EngagementRig fresh;
    auto* timeKeeper = fresh.engine->world().CreateObject("TimeMaster")->AddComponent<TimeMaster>();
    if (c.stored) fresh.store.SetString("LastSavedDate1", c.stored);
    EXPECT_NEAR(timeKeeper->CheckDate(), c.secondsAgo, 1e-3 * std::max(1.0, c.secondsAgo))
        << (c.stored ? c.stored : "none");
    if (c.stored) {
      EXPECT_EQ(fresh.store.GetString("LastSavedDate1"), c.stored);  // reading never rewrites
    }
  }
}

}  // namespace
}  // namespace engagementtest
