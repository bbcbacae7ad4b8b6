/*
 * Shifts tick counts between UTC and a zone's wall clock using cctz. Both directions cut the ticks
 * into whole seconds since 1970, because the zone lookups work in seconds, and keep the sub-second
 * part intact.
 */
#include "platform/calendar/TimeZone.h"

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include "platform/calendar/BinaryDate.h"

namespace tr {

struct TimeZone::Zone {
  cctz::time_zone zone;
};

namespace {

using Seconds = cctz::time_point<cctz::seconds>;

// Whole seconds since 1970 and the ticks left over, rounding towards the past.
std::int64_t SplitSeconds(std::int64_t ticks, std::int64_t& rest) {
  std::int64_t sinceEpoch = ticks - kUnixEpochTicks;
  std::int64_t seconds = sinceEpoch / kTicksPerSecond;
  rest = sinceEpoch % kTicksPerSecond;
  // One tick before 1970 gives second -1 with 9,999,999 ticks left, so the remainder is never
  // negative.
  if (rest < 0) {
    rest += kTicksPerSecond;
    --seconds;
  }
  return seconds;
}

Seconds AsTimePoint(std::int64_t seconds) { return Seconds(cctz::seconds(seconds)); }

}  // namespace

std::optional<TimeZone> TimeZone::Load(const std::string& name) {
  auto zone = std::make_shared<Zone>();
  if (name.empty() || !cctz::load_time_zone(name, &zone->zone)) return std::nullopt;
  return TimeZone(std::move(zone), name);
}

TimeZone TimeZone::System() {
  auto zone = std::make_shared<Zone>();
  zone->zone = cctz::local_time_zone();
  std::string name = zone->zone.name();
  return TimeZone(std::move(zone), name);
}

TimeZone TimeZone::Utc() {
  auto zone = std::make_shared<Zone>();
  zone->zone = cctz::utc_time_zone();
  return TimeZone(std::move(zone), "UTC");
}

std::int64_t TimeZone::UtcToLocal(std::int64_t utcTicks) const {
  std::int64_t rest = 0;
  std::int64_t seconds = SplitSeconds(utcTicks, rest);
  int offset = zone_->zone.lookup(AsTimePoint(seconds)).offset;
  // The offset is in seconds east of UTC: two hours ahead is 7200, adding 72,000,000,000 ticks.
  return utcTicks + offset * kTicksPerSecond;
}

std::int64_t TimeZone::LocalToUtc(std::int64_t localTicks) const {
  std::int64_t rest = 0;
  std::int64_t seconds = SplitSeconds(localTicks, rest);
  cctz::civil_second civil = cctz::civil_second(1970, 1, 1, 0, 0, 0) + seconds;
  // Takes the offset in force before a clock change. A reading that occurs twice gives its first
  // occurrence; 02:30 skipped by a jump from 02:00 to 03:00 gives the instant that reads 03:30.
  Seconds utc = zone_->zone.lookup(civil).pre;
  return utc.time_since_epoch().count() * kTicksPerSecond + kUnixEpochTicks + rest;
}

}  // namespace tr
