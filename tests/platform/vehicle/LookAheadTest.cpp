// The path follower's look-ahead for bends ends whatever the speed: at a
// million km/h it once reached past 2^28 m, where adding a 10 m step to a
// float no longer changes it, and the loop never ended.
#include <gtest/gtest.h>

#include <limits>

#include "platform/vehicle/CoursePath.h"

namespace {

TEST(LookAheadTest, EndsForAbsurdAndNonFiniteLookAheads) {
  const tr::CoursePath path({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}});
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (float ahead : {1e6f * 1e6f / 250.0f, 3e38f, inf, nan, -5.0f, 0.0f}) {
    const float safe = path.SafeSpeed(10, ahead, 150);
    EXPECT_LE(safe, 150) << ahead;
  }
  // The bend 90 m ahead still slows a look that reaches it.
  EXPECT_LT(path.SafeSpeed(10, 1e12f, 150), 150);
}

}  // namespace
