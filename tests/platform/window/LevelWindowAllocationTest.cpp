// A level played in the window allocates nothing from one frame to the next
// either: the real level scene on the autopilot, stepped and drawn. The
// engine's frame is counted at malloc level once the start-up has settled
// (Bullet's own allocations, when two objects first meet, told apart as in
// the headless test). Drawing is left out of the count: below the renderer,
// the system's GL driver and X client allocate for every presented frame;
// the renderer's own lists are held to none by RenderAllocationTest.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"
#include "tests/game/level/CourseTestKit.h"
#include "tests/platform/render/RenderTestKit.h"
#include "tests/support/AllocationCount.h"

namespace tr::testing {
namespace {

class LevelWindowAllocationTest : public RenderFixture {};

TEST_F(LevelWindowAllocationTest, SteadyDrawnLevelFramesAllocateNothing) {
  ASSERT_TRUE(testsupport::AllocationCountingWorks());
  course_test::LevelFixture level(35, false);
  World& world = level.engine.world();
  long all = 0, native = 0;
  auto frame = [&](bool counted) {
    long bullet = PhysicsWorld::NativeAllocations();
    testsupport::AllocationCount count;
    level.engine.Frame(1.0 / 60);
    long made = count.Stop();
    if (counted) {
      all += made;
      native += PhysicsWorld::NativeAllocations() - bullet;
    }
    window_->Render(world);
    window_->Present();
  };
  level.ToGo();
  level.Autopilot();
  for (int i = 0; i < 120; ++i) frame(false);
  for (int i = 0; i < 120; ++i) frame(true);
  EXPECT_EQ(all - native, 0) << "of " << all << " allocations in 120 drawn frames, Bullet made " << native;
  EXPECT_GT(window_->renderer().stats().drawCalls, 10);
}

}  // namespace
}  // namespace tr::testing
