#pragma once
// Wall-clock readings as text, "YYYY-MM-DDTHH:MM:SS" with up to seven
// digits of fractional seconds, as ticks (100 ns) since 0001-01-01 00:00.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tr {

// Nothing for any other form or for a date that does not exist (2023-02-29).
std::optional<std::int64_t> ParseDateText(std::string_view text);
// Milliseconds are always written: "2024-03-15T12:34:56.789".
std::string FormatDateText(std::int64_t ticks);

}  // namespace tr
