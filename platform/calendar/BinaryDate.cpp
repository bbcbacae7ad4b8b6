/*
 * Packs a tick count and its kind into one signed 64-bit number and unpacks it again.
 * ParseBinaryDate reads the decimal text and leaves the range check to FromBinary.
 */
#include "platform/calendar/BinaryDate.h"

#include <charconv>

namespace tr {

namespace {
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;
}  // namespace

std::int64_t ToBinary(BinaryDate date) {
  if (date.kind != DateKind::Local) {
    std::uint64_t bits = static_cast<std::uint64_t>(date.ticks) & kTicksMask;
    return static_cast<std::int64_t>(bits | (static_cast<std::uint64_t>(date.kind) << 62));
  }
  // Ticks of -5 become 2^62 - 5, far above kMaxDateTicks, so a wrapped value cannot be mistaken
  // for a real late date.
  std::int64_t ticks = date.ticks < 0 ? date.ticks + kTicksCeiling : date.ticks;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalBit);
}

std::optional<BinaryDate> FromBinary(std::int64_t binary) {
  std::uint64_t bits = static_cast<std::uint64_t>(binary);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  // Only bit 63 is tested, so a number with both top bits set also reads as local.
  if (bits & kLocalBit) {
    // Only a local date can stand for a moment before year 1 in UTC.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    if (ticks > kMaxDateTicks) return std::nullopt;
    return BinaryDate{ticks, DateKind::Local};
  }
  if (ticks > kMaxDateTicks) return std::nullopt;
  return BinaryDate{ticks, (bits >> 62) == 1 ? DateKind::Utc : DateKind::Unspecified};
}

std::optional<BinaryDate> ParseBinaryDate(std::string_view text) {
  std::int64_t binary = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, binary);
  // The whole text must be consumed: "12x" stops at the x and is refused.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return FromBinary(binary);
}

}  // namespace tr
