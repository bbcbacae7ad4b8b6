#pragma once
// The whole game's course check: every level in both modes on the autopilot,
// with the first garage vehicle and with the slowest one, one line a run.
// A chained run passes when it finishes in time with the chain whole; a race
// passes when the autopilot wins it by less than kWidestRaceMargin, so that
// driving badly would lose it.
#include <cstdint>
#include <iosfwd>

#include "content/level/CourseCheck.h"

namespace content {

inline constexpr float kWidestRaceMargin = 15;  // seconds

// The garage vehicle with the lowest top speed (the first of equals).
int SlowestVehicle();
bool ValidationPassed(const CourseCheckResult& result);
// Prints one line per run and a closing count; returns how many runs failed.
int ValidateCourses(std::uint64_t seed, std::ostream& out);

}  // namespace content
