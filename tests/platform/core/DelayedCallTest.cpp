// Delayed calls by name: when they fall due, what survives deactivation and
// destruction, cancelling, repeating and unknown names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/core/OneProbeTest.h"

namespace tr::coretest {
namespace {

using Lines = std::vector<std::string>;

// Adds to the one-probe fixture a record of the frame in which each Ping or Pong ran. It is filled
// by the probe's react callback, so a test that installs its own callback has to push into calls
// itself.
class DelayedCallTest : public OneProbeTest {
 protected:
  void SetUp() override {
    OneProbeTest::SetUp();
    probe->react = [this](Probe&, std::string_view hook) {
      if (hook == "Ping" || hook == "Pong") calls.push_back({std::string(hook), Time::frameCount()});
    };
  }
  std::vector<std::int64_t> FramesOf(std::string_view name) const {
    std::vector<std::int64_t> out;
    for (const auto& [callName, frame] : calls) {
      if (callName == name) out.push_back(frame);
    }
    return out;
  }

  std::vector<std::pair<std::string, std::int64_t>> calls;
};

// Requested from a frame step of frame k, with frames of 1/60 s.
TEST_F(DelayedCallTest, RunsInTheFrameItFallsDue) {
  struct Case {
    float seconds;
    std::int64_t framesLater;
  };
  // Delays round up to whole frames: 0.02 s is 1.2 frames and so runs 2 frames later. Zero and
  // negative delays still wait for the next frame.
  const Case cases[] = {{1.0f, 60}, {0.5f, 30}, {2.0f, 120}, {0.02f, 2}, {1.0f / 60, 1}, {0.0f, 1}, {-1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Invoke after " + std::to_string(c.seconds) + " s");
    calls.clear();
    std::int64_t requested = -1;
    probe->react = [&](Probe&, std::string_view hook) {
      // The -1 marks that nothing has been requested yet, so only the first Update of a case makes
      // the request.
      if (hook == "Update" && requested < 0) {
        requested = Time::frameCount();
        probe->Invoke("Ping", c.seconds);
      }
      if (hook == "Ping") calls.push_back({"Ping", Time::frameCount()});
    };
    // Enough for the longest delay, 120 frames after the request, so no call is left over for the
    // next case.
    Frames(130);
    EXPECT_EQ(FramesOf("Ping"), std::vector<std::int64_t>{requested + c.framesLater});
  }
  // The callback refers to loop variables that are gone by now, and hooks may still fire while the
  // fixture is torn down.
  probe->react = nullptr;
}

TEST_F(DelayedCallTest, RequestedBetweenFramesCountsFromTheLastFrame) {
  std::int64_t now = Time::frameCount();
  probe->Invoke("Ping", 1.0f);
  Frames(61);
  EXPECT_EQ(FramesOf("Ping"), std::vector<std::int64_t>{now + 60});
}

TEST_F(DelayedCallTest, KeepRunningWhileInactiveOrDisabled) {
  probe->Invoke("Ping", 0.1f);
  probe->Invoke("Pong", 0.1f);
  probe->gameObject().SetActive(false);
  Frames(10);
  EXPECT_EQ(FramesOf("Ping").size(), 1u);
  probe->gameObject().SetActive(true);
  probe->SetEnabled(false);
  // This request is made while the component is disabled, so both asking and running are covered;
  // 0.1 s is 6 of the 10 frames.
  probe->Invoke("Ping", 0.1f);
  Frames(10);
  EXPECT_EQ(FramesOf("Ping").size(), 2u);
}

TEST_F(DelayedCallTest, AreDroppedWhenTheObjectIsDestroyed) {
  probe->Invoke("Ping", 0.0f);
  probe->InvokeRepeating("Pong", 0.0f, 0.1f);
  engine.world().Destroy(&probe->gameObject());
  engine.Frame(kFrame);  // both fall due here, before the destroy takes effect
  // One Ping and the first Pong. The next Pong would be due 0.1 s later, but the destroy at the
  // end of this frame removes the repeat.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(engine.scheduler().PendingInvokes(), 0u);
  Frames(20);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(DelayedCallTest, CancelByNameDropsEveryCallOfThatNameOnThatComponentOnly) {
  Probe* other = engine.world().CreateObject("other")->AddComponent<Probe>();
  std::vector<std::string> otherCalls;
  // This list receives every hook of the other probe, not just operations, which is why the check
  // below looks for Ping among the lines.
  other->react = [&](Probe&, std::string_view hook) { otherCalls.emplace_back(hook); };
  probe->Invoke("Ping", 0.1f);
  probe->Invoke("Ping", 0.2f);
  probe->InvokeRepeating("Ping", 0.3f, 0.1f);
  probe->Invoke("Pong", 0.1f);
  other->Invoke("Ping", 0.1f);
  EXPECT_TRUE(probe->IsInvoking("Ping"));
  // Drops three requests at once: two single calls and the repeating one.
  probe->CancelInvoke("Ping");
  EXPECT_FALSE(probe->IsInvoking("Ping"));
  EXPECT_TRUE(probe->IsInvoking("Pong"));
  Frames(30);
  EXPECT_TRUE(FramesOf("Ping").empty());
  EXPECT_EQ(FramesOf("Pong").size(), 1u);
  EXPECT_THAT(otherCalls, ::testing::Contains("Ping"));

  probe->Invoke("Ping", 0.1f);
  probe->Invoke("Pong", 0.1f);
  // Without a name the call clears whatever this component has pending. The Pong count below stays
  // at 1 because calls still holds the one from the first round.
  probe->CancelInvoke();
  Frames(30);
  EXPECT_TRUE(FramesOf("Ping").empty());
  EXPECT_EQ(FramesOf("Pong").size(), 1u);
  other->react = nullptr;
}

TEST_F(DelayedCallTest, CallsDueInTheSameFrameRunInRequestOrder) {
  // At 60 frames a second 0.11 s is 6.6 frames and 0.101 s is 6.06, so all three round up to frame
  // 7. Sorting by exact due time would put this Pong last.
  probe->Invoke("Pong", 0.11f);
  probe->Invoke("Ping", 0.101f);  // due a little sooner, but in the same frame
  probe->Invoke("Pong", 0.101f);
  Frames(10);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].first, "Pong");
  EXPECT_EQ(calls[1].first, "Ping");
  EXPECT_EQ(calls[2].first, "Pong");
  EXPECT_EQ(calls[0].second, calls[2].second);
}

TEST_F(DelayedCallTest, RepeatingRunsFirstAfterTheDelayThenAtTheRate) {
  std::int64_t start = Time::frameCount();
  probe->InvokeRepeating("Ping", 0.5f, 0.25f);
  Frames(91);
  // 0.5 s is 30 frames and 0.25 s is 15, so the fifth run comes at frame 90, within the 91 played.
  const std::vector<std::int64_t> expected{start + 30, start + 45, start + 60, start + 75, start + 90};
  EXPECT_EQ(FramesOf("Ping"), expected);
  EXPECT_TRUE(probe->IsInvoking("Ping"));
  probe->CancelInvoke("Ping");
  Frames(30);
  EXPECT_EQ(FramesOf("Ping").size(), 5u);
}

TEST_F(DelayedCallTest, ACallMayRequestItselfAgainForALaterFrame) {
  probe->react = [&](Probe& self, std::string_view hook) {
    if (hook != "Ping") return;
    calls.push_back({"Ping", Time::frameCount()});
    // The size is read after the push, so the chain ends at three calls. Each zero-delay request
    // made from inside a call has to wait for the next frame; running it at once would put all
    // three in one frame.
    if (calls.size() < 3) self.Invoke("Ping", 0);
  };
  std::int64_t start = Time::frameCount();
  probe->Invoke("Ping", 0);
  Frames(5);
  EXPECT_EQ(FramesOf("Ping"), (std::vector<std::int64_t>{start + 1, start + 2, start + 3}));
}

TEST_F(DelayedCallTest, UnknownOrArgumentTakingNamesAreLoggedWithWhatExists) {
  ::testing::internal::CaptureStderr();
  probe->Invoke("Pnig", 0.1f);
  // Count exists but takes an int, and a delayed call has no argument to give it, so it is refused
  // like the misspelt name.
  probe->Invoke("Count", 0.1f);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, ::testing::HasSubstr("Pnig"));
  EXPECT_THAT(log, ::testing::HasSubstr("Ping, Pong, Count, Scale, Say, Blink"));
  EXPECT_THAT(log, ::testing::HasSubstr("Count"));
  EXPECT_EQ(engine.scheduler().PendingInvokes(), 0u);
  Frames(10);
  EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedCallTest, ARoutineOperationStartsItsRoutine) {
  probe->Invoke("Blink", 0);
  // The first frame runs the call, and the routine goes as far as its wait; the second resumes it.
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Count("p:Blink"), 1u);
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Count("p:Blinked"), 1u);
}

}  // namespace
}  // namespace tr::coretest
