// Scripts written to break the session: nesting deep enough to overflow a
// recursive reader, patterns that make a backtracking matcher recurse per
// character or never end, and numbers past every range a frame count, a seed
// or a stored integer can take. Each must end with its exit code: 2 for an
// unusable script (with file:line), 1 for a check that fails, never a crash
// or a hang.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/script/ScriptTestKit.h"

namespace scripttest {
namespace {

std::string Repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

struct HostileCase {
  const char* name;
  std::string script;
  int exitCode;
  const char* message;  // part of what stderr must say ("" for no check)
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

std::vector<HostileCase> Cases() {
  const std::string longText = Repeat("ab", 10000);
  return {
      {"ListNested20000Deep", "expect ScriptTarget.numbers == " + Repeat("[", 20000) + Repeat("]", 20000), 2,
       "lab.tscript:1: expected lists nested at most 32 deep"},
      {"PatternOf50000NestedGroups",
       "expect ScriptTarget.title matches \"" + Repeat("(", 50000) + "a" + Repeat(")", 50000) + "\"", 2,
       "groups nest deeper than 100"},
      {"StarOverALongText", "start\nset ScriptTarget.title \"" + longText + "\"\nexpect ScriptTarget.title matches \"(a|b)*\"",
       0, ""},
      {"NestedStarsAgainstANearMiss",
       "start\nset ScriptTarget.title \"" + Repeat("a", 30) + "c\"\nexpect ScriptTarget.title matches \"(a*)*b\"", 1,
       "matches"},
      {"TripleNestedStarsOnANameField",
       "start\nset ScriptTarget.title \"" + Repeat("a", 16) + "\"\nexpect ScriptTarget.title matches \"((a*)*)*b\"", 1,
       "matches"},
      {"BackReference", "expect ScriptTarget.title matches \"(a)\\1\"", 2, "lab.tscript:1: expected a regex"},
      {"LookAhead", "expect ScriptTarget.title matches \"a(?=b)\"", 2, "lab.tscript:1: expected a regex"},
      {"WaitForever", "start\nwait 1e300\nexpect scene Lab", 2, "lab.tscript:2: expected seconds to wait from 0 to 86400"},
      {"WaitUntilWithinForever", "start\nwait until scene Crowd within 1e300", 2, "lab.tscript:2:"},
      {"WaitNegative", "wait -1", 2, "lab.tscript:1:"},
      {"FramesPast64Bits", "frames 1e19", 2, "lab.tscript:1: expected a number of frames within the 64-bit range"},
      {"FramesPastADay", "frames 9000000000000000000", 2, "lab.tscript:1: expected a number of frames from 0 to"},
      {"SeedPast64Bits", "seed 1e20", 2, "lab.tscript:1:"},
      {"SeedNegative", "seed -1", 2, "lab.tscript:1: expected a seed of 0 or more"},
      {"CallWithAHugeWholeNumber", "start\ncall ScriptTarget.Add 1e300", 2,
       "expected a whole number within the 32-bit range for ScriptTarget.Add"},
      {"CallPast32Bits", "start\ncall ScriptTarget.Add 2147483648", 2, "within the 32-bit range"},
      {"ExpectStoreHuge", "expect store k 1e300", 2, "lab.tscript:1: expected a whole number or a \"text\""},
      {"StoreIntHuge", "store int k 1e300", 2, "lab.tscript:1:"},
      {"VectorPartPastFloat", "set ScriptTarget.offset (1e300, 0, 0)", 2, "32-bit float range"},
      {"PositionFarAway", "start\nset ScriptTarget.position (1e7, 0, 0)", 2, "within ±1000000"},
      {"VehicleSpeedAMillion", "set VehicleController.speed 1e6", 2, "within ±1000"},
      {"AiTopSpeedAMillion", "set AIVehicleController.maxSpeed 1e6", 2, "within ±1000"},
      {"ByteOrderMark", "\xEF\xBB\xBFstart\nexpect scene Lab", 0, ""},
  };
}

class HostileScriptTest : public ScriptFixture, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileScriptTest, EndsWithItsExitCode) {
  const HostileCase& c = GetParam();
  EXPECT_EQ(Run(c.script), c.exitCode) << errors;
  EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(Attack, HostileScriptTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<HostileCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace scripttest
