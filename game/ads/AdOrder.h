#pragma once
// Reading a position of an order list of the configuration document. A
// position the list does not have (no document this run, or a list shorter
// than the positions read) names no network: that attempt shows nothing,
// and the caller still moves its position on. A value that is not a whole
// number (0.5, or one past the 32-bit range) names no network either.
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace AdOrder {

inline constexpr int kNoNetwork = -1;
inline constexpr int kAdMob = 0;
inline constexpr int kVideoNet = 1;
inline constexpr int kIronSource = 2;
inline constexpr int kHouseAdvert = 3;

// The code at `position`; none when the list has no such position.
template <class T>
std::optional<int> At(const std::vector<T>& list, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return std::nullopt;
  double value = static_cast<double>(list[static_cast<std::size_t>(position)]);
  bool whole = std::isfinite(value) && std::floor(value) == value && value >= std::numeric_limits<int>::min() &&
               value <= std::numeric_limits<int>::max();
  return whole ? static_cast<int>(value) : kNoNetwork;
}

template <class T>
bool Is(const std::vector<T>& list, int position, int code) {
  std::optional<int> value = At(list, position);
  return value && *value == code;
}

}  // namespace AdOrder
