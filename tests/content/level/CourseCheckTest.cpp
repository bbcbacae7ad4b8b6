// The designer's level check: it plays a level headless with the autopilot
// through the same script commands as the scenarios and reports the outcome.
#include <gtest/gtest.h>

#include <sstream>

#include "content/level/CourseCheck.h"
#include "content/level/CourseValidation.h"

namespace {

TEST(CourseCheckTest, PlaysALevelToTheFinishAndReportsIt) {
  content::CourseCheckResult result = content::CheckCourse(1, true, 1);
  EXPECT_EQ(result.outcome, "complete");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.aheadOfAi);
  EXPECT_GT(result.timeLeft, 0);
  EXPECT_LT(result.driveSeconds, result.lengthMetres / (85 / 3.6f)) << "racing, it beats the 85 km/h rival's time";
  std::ostringstream line;
  content::PrintCourseCheck(result, line);
  EXPECT_NE(line.str().find("level 1 without chain vehicle 0: complete"), std::string::npos) << line.str();
  EXPECT_NE(line.str().find("ahead of the AI by "), std::string::npos) << line.str();
  EXPECT_NE(line.str().find(" - pass"), std::string::npos) << line.str();
  // The race is a race: the rival came in, and not long after.
  EXPECT_GT(result.margin, 0);
  EXPECT_LT(result.margin, 15);
}

TEST(CourseCheckTest, ALevelOrVehicleThatDoesNotExistCannotBePlayed) {
  for (auto [level, vehicle] : {std::pair{0, 0}, std::pair{36, 0}, std::pair{1, -1}, std::pair{1, 30}}) {
    content::CourseCheckResult result = content::CheckCourse(level, true, 1, vehicle);
    EXPECT_EQ(result.exitCode, 2) << level << " " << vehicle;
  }
}

// Validate is stricter than the check: a race won by a street, or one the
// rival never finished, fails it, and its line says FAIL, not the check's pass.
TEST(CourseCheckTest, ValidateFailsARaceWonByTooMuchOnItsOwnLine) {
  content::CourseCheckResult race;
  race.level = 20;
  race.withoutChain = true;
  race.outcome = "complete";
  race.timeLeft = 30;
  race.aheadOfAi = true;
  for (auto [margin, verdict] : {std::pair{5.0f, " - pass"}, std::pair{20.0f, " - FAIL"}, std::pair{-1.0f, " - FAIL"}}) {
    race.margin = margin;
    ASSERT_TRUE(race.Passed()) << "the check itself passes every one";
    std::ostringstream line;
    content::PrintCourseCheck(race, content::ValidationPassed(race), line);
    EXPECT_NE(line.str().find(verdict), std::string::npos) << line.str();
  }
}

}  // namespace
