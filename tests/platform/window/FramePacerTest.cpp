#include "platform/window/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tr {
namespace {

// A clock the test moves by hand; sleeping moves it too, as a real sleep would.
struct FakeTime {
  double now = 100;
  std::vector<double> sleeps;
  FramePacer Pacer(double rate) {
    return FramePacer(
        rate, [this] { return now; },
        [this](double seconds) {
          sleeps.push_back(seconds);
          now += seconds;
        });
  }
};

TEST(FramePacerTest, QuickFramesAreHeldToTheRate) {
  FakeTime time;
  FramePacer pacer = time.Pacer(50);
  pacer.EndFrame();  // the first frame sets the count going
  double start = time.now;
  for (int frame = 0; frame < 10; ++frame) {
    time.now += 0.004;  // a frame drawn in 4 ms
    pacer.EndFrame();
  }
  EXPECT_NEAR(time.now - start, 10 * 0.02, 1e-9);
  ASSERT_EQ(time.sleeps.size(), 10u);
  for (double s : time.sleeps) EXPECT_NEAR(s, 0.016, 1e-9);
}

TEST(FramePacerTest, SlowFramesAreNeverHeldAndALongStallIsNotMadeUpFor) {
  FakeTime time;
  FramePacer pacer = time.Pacer(50);
  pacer.EndFrame();
  time.now += 0.025;  // slower than the rate: no wait, and the next slot stays on the count
  pacer.EndFrame();
  EXPECT_TRUE(time.sleeps.empty());
  time.now += 0.010;  // catches up with the count: waits only to the slot's end
  pacer.EndFrame();
  ASSERT_EQ(time.sleeps.size(), 1u);
  EXPECT_NEAR(time.sleeps.back(), 0.005, 1e-9);
  time.now += 1.0;  // a stall (a level loading): the count starts again from here
  pacer.EndFrame();
  time.now += 0.001;
  pacer.EndFrame();  // not a burst of unwaited frames to catch up, but one slot's wait
  ASSERT_EQ(time.sleeps.size(), 2u);
  EXPECT_NEAR(time.sleeps.back(), 0.019, 1e-9);
}

TEST(FramePacerTest, ImplausibleRatesAreKeptWithinWhatScreensShow) {
  FakeTime time;
  EXPECT_NEAR(time.Pacer(0).period(), 1.0 / 24, 1e-12);
  EXPECT_NEAR(time.Pacer(100000).period(), 1.0 / 360, 1e-12);
  EXPECT_NEAR(time.Pacer(60).period(), 1.0 / 60, 1e-12);
}

}  // namespace
}  // namespace tr
