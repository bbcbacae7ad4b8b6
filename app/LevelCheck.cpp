#include "app/LevelCheck.h"

#include <iostream>

#include "content/level/CourseCheck.h"

namespace app {

int RunLevelCheck(int level, bool withoutChain, std::uint64_t seed) {
  content::CourseCheckResult result = content::CheckCourse(level, withoutChain, seed);
  content::PrintCourseCheck(result, std::cout);
  return result.exitCode;
}

}  // namespace app
