#pragma once
// The signed 64-bit binary date form the saved dates use: a tick count of
// 100 ns since 0001-01-01 00:00 in bits 0-61 and the date's kind in the top
// two bits. A local date is written as its UTC ticks with kind 2, so its
// number is negative; UTC (1) and unspecified (0) dates keep their ticks as
// read. A local date just after year 1 in a zone east of UTC has negative UTC
// ticks; those are wrapped by 2^62 on the way in and back on the way out.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tr {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// 9999-12-31 23:59:59.9999999, the last tick the form can hold.
inline constexpr std::int64_t kMaxDateTicks = 3'155'378'975'999'999'999;
// 1970-01-01 00:00, in ticks since year 1.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

enum class DateKind { Unspecified = 0, Utc = 1, Local = 2 };

struct BinaryDate {
  std::int64_t ticks = 0;  // UTC ticks for a local date, else the ticks as written
  DateKind kind = DateKind::Unspecified;
};

std::int64_t ToBinary(BinaryDate date);
// Nothing when the number holds no date (ticks past the year 9999).
std::optional<BinaryDate> FromBinary(std::int64_t binary);
// The decimal text of a binary date, read whole; nothing when it is not one.
std::optional<BinaryDate> ParseBinaryDate(std::string_view text);

}  // namespace tr
