// A level being played allocates nothing from one frame to the next: the
// heap is counted at malloc level over frames of a chain level and of a
// rival race on the autopilot, after the start-up has settled. Bullet's own
// allocations are told apart: it allocates when two objects first meet (a car
// reaching the next road piece) and when its arrays grow to a new peak.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"
#include "tests/game/level/CourseTestKit.h"
#include "tests/support/AllocationCount.h"

namespace {

struct Run {
  int level;
  bool withoutChain;
};

void PrintTo(const Run& run, std::ostream* out) { *out << "level " << run.level << (run.withoutChain ? " race" : " chain"); }

class LevelFrameAllocationTest : public ::testing::TestWithParam<Run> {};

TEST_P(LevelFrameAllocationTest, SteadyFramesAllocateNothing) {
  ASSERT_TRUE(testsupport::AllocationCountingWorks());
  course_test::LevelFixture level(GetParam().level, GetParam().withoutChain);
  level.ToGo();
  level.Autopilot();
  level.Seconds(3);  // the first contacts, pools and caches fill here
  long native = tr::PhysicsWorld::NativeAllocations();
  testsupport::AllocationCount count;
  level.Seconds(10);
  long all = count.Stop();
  native = tr::PhysicsWorld::NativeAllocations() - native;
  EXPECT_EQ(all - native, 0) << "of " << all << " allocations in 600 frames, Bullet made " << native;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFrameAllocationTest,
                         ::testing::Values(Run{1, false}, Run{35, false}, Run{10, true}),
                         [](const auto& run) {
                           return "Level" + std::to_string(run.param.level) + (run.param.withoutChain ? "Race" : "Chain");
                         });

}  // namespace
