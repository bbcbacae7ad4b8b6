/*
 * Checks both numbers before any course is run, so a bad one costs only a line on stderr and exit
 * code 2; otherwise the outcome goes to stdout and the check's own exit code is passed on.
 */
#include "app/LevelCheck.h"

#include <iostream>

#include "content/VehicleCatalog.h"
#include "content/level/CourseCheck.h"
#include "content/level/LevelEnvironment.h"

namespace app {

int RunLevelCheck(int level, bool withoutChain, std::uint64_t seed, int vehicle) {
  if (level < 1 || level > content::kLevelCount) {
    std::cerr << "tether: --check-level takes a level from 1 to " << content::kLevelCount << ", found " << level
              << '\n';
    return 2;
  }
  // Vehicles count from 0, unlike levels, so the count itself is already out of range.
  if (vehicle < 0 || vehicle >= content::kVehicleCount) {
    std::cerr << "tether: --vehicle takes a garage vehicle from 0 to " << content::kVehicleCount - 1 << ", found "
              << vehicle << '\n';
    return 2;
  }
  content::CourseCheckResult result = content::CheckCourse(level, withoutChain, seed, vehicle);
  content::PrintCourseCheck(result, std::cout);
  return result.exitCode;
}

}  // namespace app
