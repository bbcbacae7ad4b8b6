// The checks: comparison operators and tolerance, regex matches, store
// contents with their type, trace events since a mark, waiting for a
// condition, and the messages and exit codes a failure gives.
#include <gtest/gtest.h>

#include "tests/platform/script/ScriptTestKit.h"

namespace scripttest {
namespace {

TEST_F(ScriptFixture, ComparisonsHoldExactlyWhenTheyShould) {
  // The tolerance applies to the ordering operators as well as to equality, and ~ replaces the
  // default: 2.5 against 2.6 differs by 0.1, which 0.2 allows and 0.05 does not. The values are
  // those set by the script below; members it does not set, such as flag, tint and numbers, are
  // compared as the target starts out.
  const struct {
    const char* check;
    bool holds;
  } cases[] = {
      {"ScriptTarget.speed == 2.5", true},
      {"ScriptTarget.speed == 2.50005", true},  // within the default 1e-4
      {"ScriptTarget.speed == 2.5002", false},
      {"ScriptTarget.speed == 2.6 ~ 0.2", true},
      {"ScriptTarget.speed == 2.6 ~ 0.05", false},
      {"ScriptTarget.speed != 2.6", true},
      {"ScriptTarget.speed != 2.50001", false},
      {"ScriptTarget.speed < 3", true},
      {"ScriptTarget.speed < 2.50005", false},  // equal within the tolerance is not less
      {"ScriptTarget.speed <= 2.50005", true},
      {"ScriptTarget.speed <= 2.4", false},
      {"ScriptTarget.speed > 2", true},
      {"ScriptTarget.speed > 2.49995", false},
      {"ScriptTarget.speed >= 2.49995", true},
      {"ScriptTarget.speed >= 2.6", false},
      {"ScriptTarget.number == 7", true},
      {"ScriptTarget.number == 7.0", true},
      {"ScriptTarget.title == \"b\"", true},
      {"ScriptTarget.title == 0", false},  // a text never equals a number
      {"ScriptTarget.title != 0", true},
      {"ScriptTarget.title < \"c\"", true},
      {"ScriptTarget.flag == false", true},
      {"ScriptTarget.flag == 0", false},
      {"ScriptTarget.offset == (1, 2, 3.00005)", true},
      {"ScriptTarget.offset == (1, 2, 3.1)", false},
      {"ScriptTarget.offset == (1, 2, 3.1) ~ 0.2", true},
      {"ScriptTarget.offset != (1, 2, 4)", true},
      {"ScriptTarget.tint == (0.25, 0.5, 0.75, 1)", true},
      {"ScriptTarget.numbers == [10, 20, 30]", true},
      {"ScriptTarget.numbers == [10, 20]", false},
      {"ScriptTarget.offset < (1, 2, 3)", false},  // vectors have no order: a failed check
      {"ScriptTarget.label.text matches \"Level \\d+\"", true},
      {"ScriptTarget.label.text matches \"Level\"", false},  // the whole text must match
      {"ScriptTarget.label.text matches \"level \\d+\"", false},
      {"ScriptTarget.label.text matches \"(Level|Stage) [0-9]{2}\"", true},
      {"ScriptTarget.number matches \"7\"", false},  // not a text
      {"ScriptTarget.panel active", true},
      {"ScriptTarget.panel inactive", false},
  };
  for (const auto& c : cases) {
    // Each case runs as its own script from a new start, so no case depends on the ones before it.
    std::string script = std::string("start\nset ScriptTarget.speed 2.5\nset ScriptTarget.number 7\n") +
                         "set ScriptTarget.title \"b\"\nset ScriptTarget.offset (1, 2, 3)\nexpect " + c.check + "\n";
    // A check that does not hold must give 1. One that cannot be read gives 2, so a misspelt case
    // fails here whichever result it expects.
    EXPECT_EQ(Run(script), c.holds ? 0 : 1) << c.check << "\n" << errors;
  }
}

TEST_F(ScriptFixture, AFailedCheckSaysWhereWhatWasExpectedAndWhatWasFound) {
  EXPECT_EQ(Run("start\nset ScriptTarget.speed 2.5\nset ScriptTarget.mood Angry\n"
                "expect ScriptTarget.speed == 2.6\nexpect ScriptTarget.mood == Calm\n"
                "expect ScriptTarget.label.text matches \"\\d+\"\nexpect ScriptTarget.speed > 1\n"),
            1);
  EXPECT_NE(errors.find("lab.tscript:4: expected ScriptTarget.speed == 2.6, found 2.5\n"), std::string::npos) << errors;
  // The bare word Calm is reported as a quoted text, while the value found is shown as its number
  // with the name beside it.
  EXPECT_NE(errors.find("lab.tscript:5: expected ScriptTarget.mood == \"Calm\", found 3 (Angry)\n"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("lab.tscript:6: expected ScriptTarget.label.text matches \"\\d+\", found \"Level 12\"\n"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("lab.tscript: 3 checks failed"), std::string::npos) << errors;
  std::vector<std::string> checks = TraceLines("expect");
  // Passed checks are traced as well as failed ones, which makes four entries for three failures.
  // This has to be an ASSERT because the entries are indexed below.
  ASSERT_EQ(checks.size(), 4u);
  EXPECT_EQ(checks[0], R"({"frame":1,"time":0,"kind":"expect","args":[4,"fail"]})");
  EXPECT_EQ(checks[3], R"({"frame":1,"time":0,"kind":"expect","args":[7,"pass"]})");
}

TEST_F(ScriptFixture, StoreChecksTypeAndValue) {
  const struct {
    const char* check;
    bool holds;
  } cases[] = {
      {"expect store coins 5", true},
      {"expect store coins 6", false},
      {"expect store coins \"5\"", false},  // a text is not the integer
      {"expect store name \"Ada\"", true},
      {"expect store \"name\" Ada", true},  // keys and texts may be bare or quoted
      {"expect store name 0", false},
      {"expect store missing 0", false},
      {"expect store missing \"\"", false},
  };
  for (const auto& c : cases) {
    // There is no "start" here: the store can be filled and checked without a session, which is
    // why its trace entry below has frame 0.
    std::string script = std::string("store int coins 5\nstore str name \"Ada\"\n") + c.check + "\n";
    EXPECT_EQ(Run(script), c.holds ? 0 : 1) << c.check << "\n" << errors;
  }
  // Only the messages matter in this run. They name the type along with the value, and tell a
  // missing key apart from one that holds 0.
  Run("store int coins 5\nexpect store coins \"5\"\nexpect store missing 0\n");
  EXPECT_NE(errors.find("expected store coins to hold text \"5\", found integer 5"), std::string::npos) << errors;
  EXPECT_NE(errors.find("expected store missing to hold integer 0, found no such key"), std::string::npos) << errors;
  EXPECT_EQ(TraceLines("store").front(), R"({"frame":0,"time":0,"kind":"store","args":["coins",5]})");
}

TEST_F(ScriptFixture, EventChecksLookAtTheTraceSinceTheLastMark) {
  const char* script =
      "start\n"
      "call ScriptTarget.Beep 2\n"
      "call ScriptTarget.Beep 3\n"
      "store int coins 5\n"
      "expect event sound\n"
      "expect event sound 2\n"
      "expect event sound 2.00001\n"
      "expect events sound == 2\n"
      "expect events sound 3 == 1\n"
      "expect event store coins\n"   // arguments match as a prefix
      "expect event store coins 5\n"
      "expect event scene Lab\n"     // the session's start is the first mark
      "mark\n"
      "expect no-event sound\n"
      "expect events sound == 0\n"
      "call ScriptTarget.Beep 5\n"
      "expect event sound 5\n"
      "expect events sound >= 1\n"
      "expect no-event sound 2\n"
      // from here on each check fails
      "expect event sound 2\n"
      "expect event sound \"5\"\n"
      "expect event store coins 5 extra\n"
      "expect no-event sound 5\n"
      "expect events sound == 2\n";
  EXPECT_EQ(Run(script), 1);
  EXPECT_NE(errors.find("lab.tscript: 5 checks failed"), std::string::npos) << errors;
  // The numbers count lines of the script, not of this file, so adding or removing a script line
  // above means changing this range. Together with the count of 5 it shows that no earlier check
  // failed.
  for (int line = 20; line <= 24; ++line) {
    EXPECT_NE(errors.find("lab.tscript:" + std::to_string(line) + ": expected"), std::string::npos) << line;
  }
  // When the arguments differ, the message shows an event of the same kind since the mark, here
  // the sound 5.
  EXPECT_NE(errors.find("lab.tscript:20: expected an event sound 2 since the last mark, found "
                        R"({"frame":1,"time":0,"kind":"sound","args":[5]})"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("lab.tscript:24: expected events sound == 2 since the last mark, found 1"), std::string::npos);
}

TEST_F(ScriptFixture, WaitUntilGoesOnOnceItHoldsAndFailsAfterItsTime) {
  EXPECT_EQ(Run("start\n"
                "wait until ScriptTarget.ticks >= 31 within 1\n"      // 30 more frames
                "expect ScriptTarget.ticks == 31\n"
                "wait until scene Lab within 0\n"                     // holds at once: no frame
                "wait until ScriptTarget.ticks >= 1000 within 0.5\n"  // gives up after 30 frames
                "expect ScriptTarget.ticks == 61\n"
                "wait until event sound within 0.1\n"),
            1)
      << errors;
  std::vector<std::string> checks = TraceLines("expect");
  ASSERT_EQ(checks.size(), 6u);
  // Frame 1 is at time 0 with ticks at 1, so reaching 31 takes 30 frames of 1/60 s and ends at
  // frame 31, time 0.5.
  EXPECT_EQ(checks[0], R"({"frame":31,"time":0.5,"kind":"expect","args":[2,"pass"]})");
  EXPECT_EQ(checks[2], R"({"frame":31,"time":0.5,"kind":"expect","args":[4,"pass"]})");
  EXPECT_EQ(checks[3], R"({"frame":61,"time":1,"kind":"expect","args":[5,"fail"]})");
  EXPECT_NE(errors.find("lab.tscript:5: expected ScriptTarget.ticks >= 1000 within 0.5 s, found 61"), std::string::npos)
      << errors;
  EXPECT_NE(errors.find("lab.tscript:7: expected an event sound since the last mark within 0.1 s, found no sound event"),
            std::string::npos)
      << errors;
}

TEST_F(ScriptFixture, WaitUntilToleratesWhatDoesNotExistYet) {
  // Nothing has been started, so there is no ScriptTarget to read. That makes the check fail with
  // 1 once the time is up, rather than making the script unusable with 2.
  EXPECT_EQ(Run("wait until ScriptTarget.ticks > 0 within 0.1\n"), 1);
  EXPECT_NE(errors.find("lab.tscript:1: expected ScriptTarget.ticks > 0 within 0.1 s, found none (wanted a live "
                        "ScriptTarget)"),
            std::string::npos)
      << errors;
}

TEST_F(ScriptFixture, ExitCodesTellHeldFailedAndUnusableApart) {
  EXPECT_EQ(Run("start\nexpect scene Lab\n"), 0);
  EXPECT_EQ(Run("start\nexpect scene Crowd\n"), 1);
  EXPECT_NE(errors.find("lab.tscript:2: expected scene Crowd, found scene Lab"), std::string::npos) << errors;
  // The scene's name is missing, so the script cannot be read as written: that is 2, kept apart
  // from the 1 of a check that was read and did not hold.
  EXPECT_EQ(Run("start\nexpect scene\n"), 2);
  // An empty script has no check that could fail, so it counts as held.
  EXPECT_EQ(Run(""), 0);
}

}  // namespace
}  // namespace scripttest
