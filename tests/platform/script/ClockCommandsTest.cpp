// The clock under test and the conditions on pending notifications.
#include <gtest/gtest.h>

#include "platform/calendar/DateText.h"
#include "platform/calendar/WallClock.h"
#include "platform/services/Services.h"
#include "tests/platform/script/ScriptTestKit.h"

namespace scripttest {
namespace {

// Runs short scripts through the fixture and checks the clock they leave behind, their exit codes
// and their error text. The clock is reached through static calls, so its state outlives a single
// test, and the destructor hands it back before the next one. Exit code 1 stands for a check that
// failed, 2 for a line that cannot be used at all.
class ClockCommandsTest : public ScriptFixture {
 protected:
  ~ClockCommandsTest() override { tr::WallClock::UseSystem(); }
};

TEST_F(ClockCommandsTest, EverySessionStartsFromTheSameMomentAndRunsWithItsFrames) {
  ASSERT_EQ(Run("start\nwait 1\n"), 0) << errors;
  EXPECT_TRUE(tr::WallClock::UnderTest());
  // The start runs one frame and the wait 60 more, so 61/60 = 1.01666 s have passed, and the text
  // cuts this to .016 rather than rounding to .017.
  EXPECT_EQ(tr::FormatDateText(tr::WallClock::NowLocalTicks()), "2025-01-01T12:00:01.016");  // 61 frames
  ASSERT_EQ(Run("clock \"2024-03-15T12:34:56.789\" zone \"America/New_York\"\n"), 0) << errors;
  EXPECT_EQ(tr::FormatDateText(tr::WallClock::NowLocalTicks()), "2024-03-15T12:34:56.789");
  EXPECT_EQ(tr::WallClock::Zone().name(), "America/New_York");
  // New York is on daylight time on 15 March 2024, four hours behind UTC, so 12:34 local reads as
  // 16:34.
  EXPECT_EQ(tr::FormatDateText(tr::WallClock::NowUtcTicks()), "2024-03-15T16:34:56.789");
}

TEST_F(ClockCommandsTest, AnUnreadableClockLineMakesTheScriptUnusable) {
  // 2023 is no leap year, so its 29 February is refused rather than rolled over to 1 March.
  for (const char* line :
       {"clock \"2023-02-29T00:00:00\"", "clock \"2024-03-15\"", "clock 2024",
        "clock \"2024-03-15T12:00:00\" zone \"Mars/Olympus\"", "clock \"2024-03-15T12:00:00\" zone"}) {
    EXPECT_EQ(Run(std::string(line) + "\nstart\n"), 2) << line;
    EXPECT_NE(errors.find("lab.tscript:1"), std::string::npos) << line << ": " << errors;
  }
}

TEST_F(ClockCommandsTest, PendingNotificationConditions) {
  // The recording services keep no schedule: nothing is ever pending there.
  EXPECT_EQ(Run("expect notifications == 0\nexpect notifications < 1\n"), 0) << errors;
  EXPECT_EQ(Run("expect notification \"Come back\" in 60 ~ 1\n"), 1);
  EXPECT_NE(errors.find("expected a pending notification \"Come back\" due in 60 s, found none pending"),
            std::string::npos)
      << errors;
  // Without a comparison sign the line is malformed, hence 2 and not 1.
  EXPECT_EQ(Run("expect notifications 3\n"), 2);
  EXPECT_EQ(Run("expect notification Come\n"), 2);
}

}  // namespace
}  // namespace scripttest
