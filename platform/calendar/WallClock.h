#pragma once
// The date and time of day the game sees: the system clock in the system's
// zone, or, under test, a clock set to a wall-clock reading in a named zone
// that from then on advances with the engine's unscaled time, so a scripted
// session gives the same dates on every run.
#include <cstdint>

#include "platform/calendar/TimeZone.h"

namespace tr {

class WallClock {
 public:
  // Ticks (100 ns) since 0001-01-01 00:00 in UTC.
  static std::int64_t NowUtcTicks();
  // The same moment as a wall-clock reading in the clock's zone.
  static std::int64_t NowLocalTicks();
  static const TimeZone& Zone();

  // From now on the clock reads `localTicks` in `zone` and advances with the engine's time.
  static void SetUnderTest(std::int64_t localTicks, TimeZone zone);
  static void UseSystem();
  static bool UnderTest();
};

}  // namespace tr
