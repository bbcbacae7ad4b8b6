// Easing curves against values worked out from the standard equations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "platform/core/Easing.h"

namespace tr {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  float t;
  float expected;
};

// Several entries share a name, such as the three for Spring, so the progress value is printed to
// tell them apart.
void PrintTo(const EaseCase& c, std::ostream* out) { *out << c.name << "(" << c.t << ")"; }

class EasingValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingValueTest, MatchesTheStandardEquation) {
  const EaseCase& c = GetParam();
  // The table gives about six decimals, so the tolerance has to cover that rounding as well as
  // float error. For example, OutQuad at 0.3 is 1 - 0.7 * 0.7 = 0.51, and InQuint at 0.5 is 0.5 to
  // the fifth power, 0.03125.
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f);
}

// The curves the game names carry the check values the game relies on; the
// rest of each family is checked once or twice at a quarter and a half.
INSTANTIATE_TEST_SUITE_P(
    Curves, EasingValueTest,
    ::testing::Values(
        EaseCase{"Linear", Ease::Linear, 0.3f, 0.3f}, EaseCase{"InQuad", Ease::InQuad, 0.3f, 0.09f},
        EaseCase{"OutQuad", Ease::OutQuad, 0.3f, 0.51f}, EaseCase{"InQuint", Ease::InQuint, 0.5f, 0.03125f},
        EaseCase{"OutSine", Ease::OutSine, 1.0f / 3, 0.5f},
        EaseCase{"Spring", Ease::Spring, 0.25f, 0.663337f}, EaseCase{"Spring", Ease::Spring, 0.5f, 1.051016f},
        EaseCase{"Spring", Ease::Spring, 0.75f, 0.986345f}, EaseCase{"OutBack", Ease::OutBack, 0.25f, 0.817410f},
        EaseCase{"OutBack", Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{"OutBack", Ease::OutBack, 0.75f, 1.064137f},
        EaseCase{"InOutQuad", Ease::InOutQuad, 0.25f, 0.125f},
        EaseCase{"InOutQuad", Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{"InOutCubic", Ease::InOutCubic, 0.75f, 0.9375f},
        EaseCase{"OutQuart", Ease::OutQuart, 0.5f, 0.9375f}, EaseCase{"OutQuint", Ease::OutQuint, 0.5f, 0.96875f},
        EaseCase{"InSine", Ease::InSine, 0.5f, 0.292893f}, EaseCase{"InOutSine", Ease::InOutSine, 0.25f, 0.146447f},
        EaseCase{"InExpo", Ease::InExpo, 0.5f, 0.03125f}, EaseCase{"OutExpo", Ease::OutExpo, 0.25f, 0.823223f},
        EaseCase{"InOutExpo", Ease::InOutExpo, 0.75f, 0.984375f},
        EaseCase{"InCirc", Ease::InCirc, 0.5f, 0.133975f}, EaseCase{"OutCirc", Ease::OutCirc, 0.25f, 0.661438f},
        EaseCase{"InBack", Ease::InBack, 0.5f, -0.0876975f},
        EaseCase{"InOutBack", Ease::InOutBack, 0.25f, -0.099682f},
        EaseCase{"InOutBack", Ease::InOutBack, 0.75f, 1.099682f},
        EaseCase{"InElastic", Ease::InElastic, 0.5f, -0.015625f},
        EaseCase{"OutElastic", Ease::OutElastic, 0.25f, 0.911612f},
        EaseCase{"InOutElastic", Ease::InOutElastic, 0.25f, 0.011969f},
        EaseCase{"InOutElastic", Ease::InOutElastic, 0.75f, 0.988031f},
        EaseCase{"OutBounce", Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{"OutBounce", Ease::OutBounce, 0.9f, 0.988125f},
        EaseCase{"InBounce", Ease::InBounce, 0.25f, 0.027344f},
        EaseCase{"InOutBounce", Ease::InOutBounce, 0.75f, 0.882812f}));

// The loops below count from 0 up to this value. They reach every curve only while Spring is the
// last enumerator and the values have no gaps, so a curve added after it needs a change here.
constexpr int kLastEase = static_cast<int>(Ease::Spring);

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int e = 0; e <= kLastEase; ++e) {
    SCOPED_TRACE(e);
    // The ends are compared exactly, without a tolerance, so an animation lands precisely on its
    // start and target. In between a curve may leave the range: OutBack reaches 1.0876975 at 0.5,
    // and InBack dips to -0.0876975.
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(static_cast<Ease>(e), 1.0f), 1.0f);
  }
}

TEST(EasingTest, ProgressOutsideZeroToOneIsClampedAndNaNCountsAsZero) {
  for (int e = 0; e <= kLastEase; ++e) {
    SCOPED_TRACE(e);
    Ease ease = static_cast<Ease>(e);
    // Clamping applies to the progress, not to the result. That is why -0.5 has to give the start
    // value and 1.5 the end value even for curves that overshoot on the way.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    // NaN compares false with everything, so a plain clamp can let it through and it would spread
    // into whatever is being animated. It has to be caught separately and read as the start.
    EXPECT_EQ(Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
  }
}

TEST(EasingTest, AnUnknownCurveFromBadDataEvaluatesAsLinear) {
  // Seven past the last known value, so it matches no curve.
  Ease bogus = static_cast<Ease>(kLastEase + 7);
  EXPECT_FALSE(IsKnownEase(bogus));
  EXPECT_TRUE(IsKnownEase(Ease::Spring));
  // Linear returns the progress itself, so 0.4 in gives 0.4 out and a bad curve number still
  // produces usable motion.
  EXPECT_FLOAT_EQ(Evaluate(bogus, 0.4f), 0.4f);
}

}  // namespace
}  // namespace tr
