// The designer's level check: it plays a level headless with the autopilot
// through the same script commands as the scenarios and reports the outcome.
#include <gtest/gtest.h>

#include <sstream>

#include "content/level/CourseCheck.h"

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
  EXPECT_NE(line.str().find("ahead of the AI - pass"), std::string::npos) << line.str();
}

TEST(CourseCheckTest, ALevelOrVehicleThatDoesNotExistCannotBePlayed) {
  for (auto [level, vehicle] : {std::pair{0, 0}, std::pair{36, 0}, std::pair{1, -1}, std::pair{1, 30}}) {
    content::CourseCheckResult result = content::CheckCourse(level, true, 1, vehicle);
    EXPECT_EQ(result.exitCode, 2) << level << " " << vehicle;
  }
}

}  // namespace
