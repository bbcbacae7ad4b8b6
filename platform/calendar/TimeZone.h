#pragma once
// A time zone of the system's tz database, and the conversions between UTC
// ticks and local wall-clock ticks (both 100 ns since 0001-01-01) in it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tr {

class TimeZone {
 public:
  // Nothing when the database has no such zone.
  static std::optional<TimeZone> Load(const std::string& name);
  // The machine's own zone (UTC when it cannot be told).
  static TimeZone System();
  static TimeZone Utc();

  std::int64_t UtcToLocal(std::int64_t utcTicks) const;
  // A wall-clock reading the zone skips or repeats (a daylight-saving change)
  // takes the offset in force before the change.
  std::int64_t LocalToUtc(std::int64_t localTicks) const;
  const std::string& name() const { return name_; }

 private:
  struct Zone;
  TimeZone(std::shared_ptr<const Zone> zone, std::string name) : zone_(std::move(zone)), name_(std::move(name)) {}
  std::shared_ptr<const Zone> zone_;
  std::string name_;
};

}  // namespace tr
