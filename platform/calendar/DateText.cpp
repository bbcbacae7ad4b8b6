/*
 * Converts between date text and ticks without any time zone. Parsing moves one position through
 * the text, each helper advancing it only on success, then lets the cctz civil type judge whether
 * the date exists. Formatting splits the ticks into whole seconds and a remainder and counts the
 * seconds on from year 1.
 */
#include "platform/calendar/DateText.h"

#include <cctz/civil_time.h>

#include <cstdio>

#include "platform/calendar/BinaryDate.h"

namespace tr {

namespace {

const cctz::civil_second kYearOne(1, 1, 1, 0, 0, 0);

// Reads exactly `digits` decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  out = 0;
  for (size_t i = 0; i < digits; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += digits;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

// Fractional seconds after the dot: one to seven digits, as ticks.
bool ReadFraction(std::string_view text, size_t& pos, std::int64_t& ticks) {
  ticks = 0;
  // Text that ends after the seconds is complete and has a zero fraction.
  if (pos == text.size()) return true;
  if (!Expect(text, pos, '.')) return false;
  size_t digits = 0;
  std::int64_t scale = kTicksPerSecond;
  while (pos < text.size() && digits < 7 && text[pos] >= '0' && text[pos] <= '9') {
    // Each digit is worth a tenth of the one before: ".789" adds 7,000,000, 800,000 and 90,000
    // ticks.
    scale /= 10;
    ticks += (text[pos] - '0') * scale;
    ++pos;
    ++digits;
  }
  // Refuses a lone dot, an eighth digit and anything trailing, such as a zone letter.
  return digits > 0 && pos == text.size();
}

}  // namespace

std::optional<std::int64_t> ParseDateText(std::string_view text) {
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool shaped = ReadDigits(text, pos, 4, year) && Expect(text, pos, '-') && ReadDigits(text, pos, 2, month) &&
                Expect(text, pos, '-') && ReadDigits(text, pos, 2, day) && Expect(text, pos, 'T') &&
                ReadDigits(text, pos, 2, hour) && Expect(text, pos, ':') && ReadDigits(text, pos, 2, minute) &&
                Expect(text, pos, ':') && ReadDigits(text, pos, 2, second);
  std::int64_t fraction = 0;
  if (!shaped || !ReadFraction(text, pos, fraction) || year < 1) return std::nullopt;
  // The civil type normalises what is out of range: a reading that changes did not exist.
  cctz::civil_second civil(year, month, day, hour, minute, second);
  // For example, 2023-02-29 turns into 2023-03-01 and no longer matches. A seconds value of 60
  // rolls into the next minute, so it is refused too.
  if (civil.year() != year || civil.month() != month || civil.day() != day || civil.hour() != hour ||
      civil.minute() != minute || civil.second() != second) {
    return std::nullopt;
  }
  return (civil - kYearOne) * kTicksPerSecond + fraction;
}

std::string FormatDateText(std::int64_t ticks) {
  std::int64_t seconds = ticks / kTicksPerSecond;
  std::int64_t rest = ticks % kTicksPerSecond;
  // Division rounds towards zero, so ticks before year 1 need a step back: -1 becomes second -1
  // with 9,999,999 ticks left.
  if (rest < 0) {
    rest += kTicksPerSecond;
    --seconds;
  }
  cctz::civil_second civil = kYearOne + seconds;
  char text[48];
  // The remainder is cut to milliseconds, not rounded, so finer digits do not survive formatting
  // and parsing again.
  std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d.%03lld", static_cast<long long>(civil.year()),
                civil.month(), civil.day(), civil.hour(), civil.minute(), civil.second(),
                static_cast<long long>(rest / 10'000));
  return text;
}

}  // namespace tr
