// The binary date form against known values, the time zones it is read in,
// and the wall-clock text the scripts use.
#include <gtest/gtest.h>

#include <array>

#include "platform/calendar/BinaryDate.h"
#include "platform/calendar/DateText.h"
#include "platform/calendar/TimeZone.h"

namespace {

std::int64_t Ticks(const char* text) { return tr::ParseDateText(text).value(); }

tr::TimeZone Zone(const char* name) { return tr::TimeZone::Load(name).value(); }

TEST(BinaryDateTest, KnownValues) {
  tr::TimeZone newYork = Zone("America/New_York");
  std::int64_t reading = Ticks("2024-03-15T12:34:56.789");
  // A local reading is stored as its UTC moment (16:34:56.789, daylight time) with kind 2.
  EXPECT_EQ(tr::ToBinary({newYork.LocalToUtc(reading), tr::DateKind::Local}), -8584910863886885808);
  // The same reading with the UTC kind keeps its ticks as they are.
  EXPECT_EQ(tr::ToBinary({reading, tr::DateKind::Utc}), 5250147047395277904);
  EXPECT_EQ(tr::ToBinary({1, tr::DateKind::Unspecified}), 1);
}

TEST(BinaryDateTest, ReadsBackWhatItWrote) {
  struct Case {
    std::int64_t ticks;
    tr::DateKind kind;
  };
  const std::array<Case, 6> cases{{{0, tr::DateKind::Local},
                                   {-3 * tr::kTicksPerSecond * 3600, tr::DateKind::Local},  // before year 1 in UTC
                                   {tr::kMaxDateTicks, tr::DateKind::Local},
                                   {Ticks("2024-03-15T12:34:56.789"), tr::DateKind::Utc},
                                   {1, tr::DateKind::Unspecified},
                                   {tr::kMaxDateTicks, tr::DateKind::Unspecified}}};
  for (const Case& c : cases) {
    std::optional<tr::BinaryDate> back = tr::FromBinary(tr::ToBinary({c.ticks, c.kind}));
    ASSERT_TRUE(back) << c.ticks;
    EXPECT_EQ(back->ticks, c.ticks);
    EXPECT_EQ(back->kind, c.kind);
  }
}

TEST(BinaryDateTest, TextThatHoldsNoDateIsRefused) {
  for (const char* text : {"", "abc", "12x", " 1", "1 ", "9223372036854775808", "3155378976000000000", "1.5"}) {
    EXPECT_FALSE(tr::ParseBinaryDate(text)) << text;
  }
  ASSERT_TRUE(tr::ParseBinaryDate("1"));
  EXPECT_EQ(tr::ParseBinaryDate("1")->kind, tr::DateKind::Unspecified);
  EXPECT_EQ(tr::ParseBinaryDate("-8584910863886885808")->kind, tr::DateKind::Local);
}

TEST(TimeZoneTest, DaylightSavingChanges) {
  tr::TimeZone newYork = Zone("America/New_York");
  const std::int64_t hour = 3600 * tr::kTicksPerSecond;
  // Winter: five hours behind; summer: four.
  EXPECT_EQ(newYork.LocalToUtc(Ticks("2024-01-15T12:00:00")), Ticks("2024-01-15T17:00:00"));
  EXPECT_EQ(newYork.UtcToLocal(Ticks("2024-07-01T16:00:00")), Ticks("2024-07-01T12:00:00"));
  // 02:30 on 10 March 2024 never happened there; the offset before the change is taken.
  EXPECT_EQ(newYork.LocalToUtc(Ticks("2024-03-10T02:30:00")), Ticks("2024-03-10T07:30:00"));
  // 01:30 on 3 November happened twice; the first one is taken.
  EXPECT_EQ(newYork.LocalToUtc(Ticks("2024-11-03T01:30:00")), Ticks("2024-11-03T05:30:00"));
  EXPECT_EQ(newYork.UtcToLocal(Ticks("2024-11-03T06:30:00")), Ticks("2024-11-03T06:30:00") - 5 * hour);
  EXPECT_FALSE(tr::TimeZone::Load("Nowhere/Atlantis"));
  EXPECT_FALSE(tr::TimeZone::Load(""));
}

TEST(DateTextTest, ReadsAndWritesReadings) {
  EXPECT_EQ(tr::FormatDateText(Ticks("2024-03-15T12:34:56.789")), "2024-03-15T12:34:56.789");
  EXPECT_EQ(tr::FormatDateText(Ticks("0001-01-01T00:00:00")), "0001-01-01T00:00:00.000");
  EXPECT_EQ(Ticks("0001-01-01T00:00:00.0000001"), 1);
  EXPECT_EQ(Ticks("2024-02-29T00:00:00") + tr::kTicksPerDay, Ticks("2024-03-01T00:00:00"));
  for (const char* bad : {"2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-03-15 12:34:56", "2024-03-15T24:00:00",
                          "2024-03-15T12:34:56.", "2024-03-15T12:34:56.12345678", "0000-01-01T00:00:00",
                          "2024-3-15T1:2:3", "2024-03-15T12:34:56Z"}) {
    EXPECT_FALSE(tr::ParseDateText(bad)) << bad;
  }
}

}  // namespace
