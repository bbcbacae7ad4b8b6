// The seeded random source, number formatting and the session trace's JSON.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/core/Value.h"

namespace tr {
namespace {

// Checks value-level code that needs no engine: a seeded random source, the formatting of numbers
// as text, the text form of Value, and trace events written as JSON. The random tests combine
// exact repeatability for equal seeds with bounds and coverage over many draws from fixed seeds.
// The text tests compare whole strings, so a change in digits, spacing or escaping shows up here.
TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    std::uint64_t bits = a.NextBits();
    EXPECT_EQ(bits, b.NextBits());
    // One differing draw is enough, since two seeds may agree on a single value by chance. Once a
    // difference is found, the short circuit stops drawing from c.
    differs = differs || bits != c.NextBits();
  }
  EXPECT_TRUE(differs);
  a.Seed(7);
  b.Seed(7);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    EXPECT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
  }
}

TEST(RandomTest, IntegerRangesExcludeTheMaximumAndReachEverythingBelow) {
  struct Case {
    int min, max;
  };
  Random random(1);
  for (Case c : {Case{0, 10}, Case{-3, 2}, Case{7, 8}, Case{0, 2}}) {
    // One counter per permitted value: for -3..2 there are five, with -3 counted in slot 0 and 1
    // in slot 4. With 5000 draws over at most ten values, an empty slot means the value cannot be
    // reached.
    std::vector<int> seen(static_cast<size_t>(c.max - c.min), 0);
    for (int i = 0; i < 5000; ++i) {
      int v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      ++seen[static_cast<size_t>(v - c.min)];
    }
    for (int count : seen) EXPECT_GT(count, 0) << "range " << c.min << ".." << c.max;
  }
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5) << "an empty range gives its minimum";
  for (int i = 0; i < 100; ++i) {
    // The width of this range does not fit in an int, so it catches arithmetic that would
    // overflow.
    int v = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST(RandomTest, FloatRangesIncludeBothEnds) {
  Random random(2);
  // Each starts at the opposite end, so only real draws can bring them near 0 and 1. About 20 of
  // the 200000 draws should fall within 1e-4 of each end.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 200000; ++i) {
    float v = random.Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 1e-4f);
  EXPECT_GT(highest, 1 - 1e-4f);
  EXPECT_FLOAT_EQ(random.Range(2.0f, 2.0f), 2.0f);
  for (int i = 0; i < 100; ++i) {
    float v = random.Range(-5.0f, -1.0f);
    EXPECT_GE(v, -5.0f);
    EXPECT_LE(v, -1.0f);
  }
}

TEST(FormatNumberTest, WritesPlainShortestDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  // Large and small values are written out without an exponent, and negative zero loses its sign.
  for (Case c : {Case{72, "72"}, Case{8.5, "8.5"}, Case{0.1, "0.1"}, Case{-0.25, "-0.25"}, Case{0, "0"},
                 Case{-0.0, "0"}, Case{1e6, "1000000"}, Case{123456789, "123456789"}, Case{1e-7, "0.0000001"},
                 Case{1.0 / 3, "0.3333333333333333"}, Case{std::nan(""), "NaN"},
                 Case{std::numeric_limits<double>::infinity(), "Infinity"}}) {
    EXPECT_EQ(FormatNumber(c.value), c.text);
  }
  // A float gets the shortest digits that identify it as a float. Formatted as a double, 0.1f
  // would show the extra digits of its rounding error.
  EXPECT_EQ(FormatNumber(0.1f), "0.1");
  EXPECT_EQ(FormatNumber(72.0f), "72");
  EXPECT_EQ(FormatNumber(1.0f / 3), "0.33333334");
  EXPECT_EQ(FormatNumber(2e7f), "20000000");
}

TEST(ValueTest, AFloatReadsAsItsShortestDecimal) {
  EXPECT_EQ(Value(0.1f).ToString(), "0.1");
  EXPECT_EQ(Value(8.5f).ToString(), "8.5");
  EXPECT_EQ(static_cast<float>(Value(0.1f).AsNumber()), 0.1f) << "and converts back to the same float";
  EXPECT_EQ(Value(72).ToString(), "72");
  EXPECT_EQ(Value("hi").ToString(), "\"hi\"");
  EXPECT_EQ(Value(Vec3{1, 0.5f, -2}).ToString(), "(1, 0.5, -2)");
  EXPECT_EQ(Value(ValueList{1, true, Value()}).ToString(), "[1, true, null]");
  EXPECT_TRUE(Value(static_cast<Object*>(nullptr)).IsNull());
  EXPECT_EQ(Value(2.5).KindName(), "number");
  EXPECT_EQ(Value(Color{}).KindName(), "colour");
}

TEST(TraceTest, WritesOneJsonObjectPerEvent) {
  TraceEvent event;
  event.frame = 12;
  event.time = 0.2;
  event.kind = "sound";
  // One argument for each JSON form: the quotes and the newline must be escaped, the vector
  // becomes a nested array and the empty Value becomes null.
  event.args = {1, 0.5f, "say \"hi\"\n", Vec3{1, 2.5f, 0}, Value(), true};
  EXPECT_EQ(Trace::ToJson(event),
            "{\"frame\":12,\"time\":0.2,\"kind\":\"sound\","
            "\"args\":[1,0.5,\"say \\\"hi\\\"\\n\",[1,2.5,0],null,true]}");

  Trace trace;
  // Emit stamps the event with the frame and time from these callbacks, so its caller passes only
  // a kind and the arguments.
  trace.frameSource = [] { return std::int64_t{3}; };
  trace.timeSource = [] { return 1.5; };
  trace.Emit("scene", {"Level"});
  ASSERT_EQ(trace.Events().size(), 1u);
  EXPECT_EQ(trace.Events()[0].frame, 3);
  EXPECT_EQ(Trace::ToJson(trace.Events()[0]), "{\"frame\":3,\"time\":1.5,\"kind\":\"scene\",\"args\":[\"Level\"]}");
}

}  // namespace
}  // namespace tr
