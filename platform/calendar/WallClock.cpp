/*
 * Answers what time it is from one shared state: a zone and, under test, a UTC reading paired with
 * the engine time at which it was set. Both "now" calls go through the UTC one, so the local
 * reading differs from it only by the zone's conversion.
 */
#include "platform/calendar/WallClock.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/calendar/BinaryDate.h"
#include "platform/core/Time.h"

namespace tr {

namespace {

struct TestClock {
  std::int64_t utcTicks = 0;  // what the clock read when it was set
  double engineTime = 0;      // the engine's unscaled time then
};

struct ClockState {
  TimeZone zone = TimeZone::System();
  std::optional<TestClock> test;
};

ClockState& State() {
  static ClockState state;
  return state;
}

double EngineTime() {
  const Time* time = Time::Current();
  return time ? time->realTime() : 0.0;
}

std::int64_t SystemUtcTicks() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Nanoseconds since 1970 divided by 100 give 100 ns ticks; the constant then moves the start to
  // year 1.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100 + kUnixEpochTicks;
}

}  // namespace

std::int64_t WallClock::NowUtcTicks() {
  const ClockState& state = State();
  if (!state.test) return SystemUtcTicks();
  // A new engine starts its time again from 0; the clock never runs backwards for it.
  double passed = std::max(0.0, EngineTime() - state.test->engineTime);
  // Adding 0.5 rounds to the nearest tick, as the cast alone would cut the fraction off.
  return state.test->utcTicks + static_cast<std::int64_t>(passed * kTicksPerSecond + 0.5);
}

std::int64_t WallClock::NowLocalTicks() { return Zone().UtcToLocal(NowUtcTicks()); }

const TimeZone& WallClock::Zone() { return State().zone; }

void WallClock::SetUnderTest(std::int64_t localTicks, TimeZone zone) {
  ClockState& state = State();
  // The conversion needs the zone, so it comes before the move below empties it.
  state.test = TestClock{zone.LocalToUtc(localTicks), EngineTime()};
  state.zone = std::move(zone);
}

void WallClock::UseSystem() {
  ClockState& state = State();
  state.test.reset();
  state.zone = TimeZone::System();
}

bool WallClock::UnderTest() { return State().test.has_value(); }

}  // namespace tr
