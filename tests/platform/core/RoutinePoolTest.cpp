// Coroutine frames come from a pool: a steady crowd of waiting routines, with
// some ending and new ones starting every frame, allocates nothing per frame.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "tests/support/AllocationCount.h"

namespace tr {
namespace {

using testsupport::AllocationCount;

// The headless downloads build a fresh queue on every poll, which allocates;
// that is theirs to fix, so this frame loop polls a quiet stand-in.
class NoDownloads : public DownloadService {
 public:
  void Fetch(const std::string&, DownloadKind, std::function<void(const DownloadResult&)>) override {}
  void Poll() override {}
  bool Busy() const override { return false; }
};

Routine EveryFrame() {
  for (;;) co_await NextFrame{};
}

Routine EveryTenthOfASecond() {
  for (;;) co_await WaitForSeconds{0.1};
}

Routine WhenCounterTurns(const int& counter) {
  for (;;) {
    int seen = counter;
    co_await WaitUntil([&counter, seen] { return counter != seen; });
  }
}

Routine OneFrameThenGone() { co_await NextFrame{}; }

// Starts a short routine every frame, so frames are freed and taken again.
Routine Spawner(Component& owner) {
  for (;;) {
    owner.StartCoroutine(OneFrameThenGone());
    co_await NextFrame{};
  }
}

TEST(RoutinePoolTest, AThousandWaitingRoutinesAllocateNothingPerFrame) {
  ASSERT_TRUE(testsupport::AllocationCountingWorks());
  Services services = MakeRecordingServices();
  services.downloads = std::make_unique<NoDownloads>();
  Engine engine;
  engine.SetServices(&services);
  Component* owner = engine.world().CreateObject("crowd")->AddComponent<Component>();
  int counter = 0;
  for (int i = 0; i < 500; ++i) owner->StartCoroutine(EveryFrame());
  for (int i = 0; i < 300; ++i) owner->StartCoroutine(EveryTenthOfASecond());
  for (int i = 0; i < 199; ++i) owner->StartCoroutine(WhenCounterTurns(counter));
  owner->StartCoroutine(Spawner(*owner));
  for (int i = 0; i < 30; ++i) {
    ++counter;
    engine.Frame(1.0 / 60);
  }

  AllocationCount count;
  for (int i = 0; i < 300; ++i) {
    ++counter;
    engine.Frame(1.0 / 60);
  }
  long allocations = count.Stop();
  EXPECT_EQ(allocations, 0) << "over 300 frames";
  EXPECT_EQ(engine.scheduler().RunningRoutines(), 1001u);
  engine.SetServices(nullptr);
}

// The counter itself must see allocations, or the test above proves nothing.
TEST(RoutinePoolTest, TheCounterSeesAnAllocation) {
  AllocationCount count;
  auto* block = static_cast<volatile char*>(std::malloc(64));
  block[0] = 1;
  std::free(const_cast<char*>(block));
  EXPECT_GE(count.Stop(), 1);
}

}  // namespace
}  // namespace tr
