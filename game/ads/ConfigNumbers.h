#pragma once
// How the configuration document's texts become numbers. A value converts
// only as a whole: surrounding spaces aside, every character must belong to
// the number; "." is the only decimal separator, whatever the locale; NaN,
// infinities, trailing junk and values out of the field's range do not
// convert, and the field keeps what it had. Lists are items separated by
// "_"; one item that does not convert leaves the whole list as it was, so no
// later item slides into an earlier position.
#include <optional>
#include <string_view>
#include <vector>

namespace ConfigNumbers {

std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
std::optional<std::vector<float>> ToFloatList(std::string_view text);
std::optional<std::vector<int>> ToIntList(std::string_view text);

inline int IntOr(std::string_view text, int fallback) { return ToInt(text).value_or(fallback); }

}  // namespace ConfigNumbers
