/*
 * Drives the course check over each level, with and without the chain, and counts the runs that
 * fail. Vehicle 0 goes first, then the slowest one; ValidationPassed adds an upper limit on the
 * race margin to the check's own verdict, and that stricter verdict is both printed and counted.
 */
#include "content/level/CourseValidation.h"

#include <ostream>
#include <vector>

#include "content/VehicleCatalog.h"
#include "content/level/LevelEnvironment.h"

namespace content {

int SlowestVehicle() {
  int slowest = 0;
  for (int i = 1; i < kVehicleCount; ++i) {
    if (VehicleCatalog()[i].topSpeedKmh < VehicleCatalog()[slowest].topSpeedKmh) slowest = i;
  }
  return slowest;
}

bool ValidationPassed(const CourseCheckResult& result) {
  if (!result.Passed()) return false;
  // The margin matters only without the chain: 0 s and 14.9 s pass, 15 s fails.
  return !result.withoutChain || (result.margin >= 0 && result.margin < kWidestRaceMargin);
}

int ValidateCourses(std::uint64_t seed, std::ostream& out) {
  std::vector<int> vehicles{0};
  // If vehicle 0 is itself the slowest, a second round would repeat the same runs and count each
  // failure twice.
  if (SlowestVehicle() != 0) vehicles.push_back(SlowestVehicle());
  int runs = 0, failures = 0;
  for (int vehicle : vehicles) {
    for (int level = 1; level <= kLevelCount; ++level) {
      for (bool withoutChain : {false, true}) {
        CourseCheckResult result = CheckCourse(level, withoutChain, seed, vehicle);
        bool passed = ValidationPassed(result);
        // A race won by too much is a pass for the check but not for validate: the line says so.
        PrintCourseCheck(result, passed, out);
        ++runs;
        if (passed) continue;
        ++failures;
        if (result.Passed()) out << "  the race was won by " << kWidestRaceMargin << " s or more: not a race\n";
      }
    }
  }
  out << "validate: " << runs - failures << " of " << runs << " runs passed\n" << std::flush;
  return failures;
}

}  // namespace content
