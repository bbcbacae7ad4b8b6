/*
 * Turns configuration texts into numbers with std::from_chars, which ignores the locale and
 * reports where it stopped. The public functions only choose a type for two templates: Whole reads
 * one value, and List cuts the text at underscores and runs each item through Whole.
 */
#include "game/ads/ConfigNumbers.h"

#include <charconv>
#include <cmath>

namespace ConfigNumbers {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

template <class T>
std::optional<T> Whole(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: "12a" parses as 12 without an error and only the end pointer shows the
  // leftover, while 99999999999 as an int gives a range error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan" as floats, so they have to be refused here.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

template <class T>
std::optional<std::vector<T>> List(std::string_view text) {
  std::vector<T> items;
  for (;;) {
    std::size_t separator = text.find('_');
    // Without a separator, npos makes substr take the rest. "3_7" gives 3 and 7; "3__7" and "3_"
    // contain an empty item and fail as a whole.
    std::optional<T> item = Whole<T>(text.substr(0, separator));
    if (!item) return std::nullopt;
    items.push_back(*item);
    if (separator == std::string_view::npos) return items;
    text.remove_prefix(separator + 1);
  }
}

}  // namespace

std::optional<int> ToInt(std::string_view text) { return Whole<int>(text); }
std::optional<float> ToFloat(std::string_view text) { return Whole<float>(text); }
std::optional<std::vector<float>> ToFloatList(std::string_view text) { return List<float>(text); }
std::optional<std::vector<int>> ToIntList(std::string_view text) { return List<int>(text); }

}  // namespace ConfigNumbers
