// Waiting routines: starting (also on an inactive object), when each kind of
// wait resumes, and a routine that throws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tests/platform/core/OneProbeTest.h"

namespace tr::coretest {
namespace {

// Adds a log of steps stamped with frame numbers. Its members are public because the routines are
// free functions and lambdas that receive the fixture by reference.
class RoutineTest : public OneProbeTest {
 public:
  // Frame numbers at which the routine wrote each step.
  void Mark(std::string_view step) { marks.push_back({std::string(step), Time::frameCount()}); }
  // Finds the first entry of that name, so a step marked twice reports its earlier frame; -1 means
  // it was never reached.
  std::int64_t FrameOf(std::string_view step) const {
    for (const auto& [name, frame] : marks) {
      if (name == step) return frame;
    }
    return -1;
  }

  std::vector<std::pair<std::string, std::int64_t>> marks;
};

// "begin" is written during StartCoroutine, in the caller's frame, so the distance from "begin" to
// "end" is the length of the wait in frames.
Routine WaitThenMark(RoutineTest& test, double seconds, bool realTime) {
  test.Mark("begin");
  if (realTime) {
    co_await WaitForSecondsRealtime{seconds};
  } else {
    co_await WaitForSeconds{seconds};
  }
  test.Mark("end");
}

TEST_F(RoutineTest, StartRunsSynchronouslyUpToTheFirstWait) {
  auto body = [](Probe& p) -> Routine {
    p.Note("one");
    co_await NextFrame{};
    p.Note("two");
  };
  RoutineHandle handle = probe->StartCoroutine(body(*probe));
  EXPECT_EQ(TheJournal().lines.back(), "p:one");
  EXPECT_TRUE(handle.IsRunning());
  engine.Frame(kFrame);
  // The last line is the probe's LateUpdate and not "two", because routines resume before the late
  // updates of the same frame.
  EXPECT_EQ(TheJournal().lines.back(), "p:LateUpdate");
  EXPECT_EQ(TheJournal().Count("p:two"), 1u);
  EXPECT_FALSE(handle.IsRunning());

  RoutineHandle instant = probe->StartCoroutine([](Probe& p) -> Routine {
    p.Note("instant");
    co_return;
  }(*probe));
  EXPECT_FALSE(instant.IsRunning()) << "ran to its end at once";
}

// A wait begins at the end of the frame that asked for it and resumes on the

TEST_F(RoutineTest, TimedWaitsResumeOnTheFirstFrameAfterTheirTime) {
  struct Case {
    double seconds;
    bool realTime;
    std::int64_t framesLater;
  };
  // At 60 frames a second 0.5 s is 30 frames, while 0.02 s is 1.2 frames and so resumes on the
  // second. Zero, negative and NaN waits still take one frame.
  const Case cases[] = {{1.0, false, 60}, {0.5, false, 30}, {0.1, false, 6},      {1.0 / 60, false, 1},
                        {0.0, false, 1},  {-2, false, 1},   {std::nan(""), false, 1}, {0.02, false, 2},
                        {1.0, true, 60},  {0.25, true, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + (c.realTime ? " s real" : " s scaled"));
    marks.clear();
    probe->react = [&](Probe&, std::string_view hook) {
      // Starting from Update puts "begin" inside a running frame. WaitThenMark fills marks at
      // once, so the emptiness check allows a single start per case.
      if (hook == "Update" && marks.empty()) {
        probe->StartCoroutine(WaitThenMark(*this, c.seconds, c.realTime));
      }
    };
    // Longer than the longest wait of 60 frames, so each routine has ended before the next case
    // clears the marks.
    Frames(70);
    probe->react = nullptr;
    ASSERT_NE(FrameOf("begin"), -1);
    EXPECT_EQ(FrameOf("end"), FrameOf("begin") + c.framesLater);
  }
}

TEST_F(RoutineTest, NextFrameResumesEveryFrameAfterTheFrameStep) {
  probe->StartCoroutine([](RoutineTest& test) -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame{};
      test.Mark("tick" + std::to_string(i));
      TheJournal().Add("routine:tick");
    }
  }(*this));
  std::int64_t start = Time::frameCount();
  Frames(5);
  EXPECT_EQ(FrameOf("tick0"), start + 1);
  EXPECT_EQ(FrameOf("tick1"), start + 2);
  EXPECT_EQ(FrameOf("tick2"), start + 3);
  int tick = TheJournal().IndexOf("routine:tick");
  // The neighbours of the first tick fix the place of the routine step: after Update and before
  // LateUpdate.
  EXPECT_EQ(TheJournal().lines.at(tick - 1), "p:Update");
  EXPECT_EQ(TheJournal().lines.at(tick + 1), "p:LateUpdate");
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
  bool ready = true;  // already true: still not before the next frame
  probe->StartCoroutine([](RoutineTest& test, bool& flag) -> Routine {
    co_await WaitUntil([&flag] { return flag; });
    test.Mark("first");
    // Without this reset the second condition would already hold, and "second" would be marked one
    // frame after "first".
    flag = false;
    co_await WaitUntil([&flag] { return flag; });
    test.Mark("second");
  }(*this, ready));
  std::int64_t start = Time::frameCount();
  Frames(3);
  EXPECT_EQ(FrameOf("first"), start + 1);
  EXPECT_EQ(FrameOf("second"), -1);
  // The flag turns true during the Update of the fourth frame, and the condition is tested later
  // in that same frame, hence start + 4.
  probe->react = [&](Probe&, std::string_view hook) {
    if (hook == "Update") ready = true;
  };
  engine.Frame(kFrame);
  probe->react = nullptr;
  EXPECT_EQ(FrameOf("second"), start + 4) << "set in the frame step, seen in the same frame's routine step";
}

TEST_F(RoutineTest, WaitingForAnotherRoutineGoesOnInTheFrameItEnds) {
  auto inner = [](RoutineTest& test, int frames) -> Routine {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    test.Mark("inner done");
  };
  // The inner lambda is taken by value, so the outer frame holds its own copy across its waits.
  auto outer = [](RoutineTest& test, Probe& p, decltype(inner) body) -> Routine {
    // With zero frames the inner routine ends inside StartCoroutine. Awaiting its finished handle
    // goes straight on, so "after instant" is marked before the outer start has even returned.
    co_await p.StartCoroutine(body(test, 0));
    test.Mark("after instant");
    co_await p.StartCoroutine(body(test, 3));
    test.Mark("after inner");
  };
  std::int64_t start = Time::frameCount();
  probe->StartCoroutine(outer(*this, *probe, inner));
  EXPECT_EQ(FrameOf("after instant"), start) << "an inner routine that already ended does not wait";
  Frames(5);
  EXPECT_EQ(marks.back().first, "after inner");
  // The inner routine ends in its third frame and the outer one goes on in that frame; resuming a
  // frame later would give start + 4.
  EXPECT_EQ(FrameOf("after inner"), start + 3);

  // Waiting on a routine that was stopped carries on rather than hanging.
  RoutineHandle endless = probe->StartCoroutine([]() -> Routine {
    for (;;) co_await NextFrame{};
  }());
  probe->StartCoroutine([](RoutineTest& test, RoutineHandle other) -> Routine {
    co_await other;
    test.Mark("other stopped");
  }(*this, endless));
  probe->StopCoroutine(endless);
  Frames(2);
  EXPECT_NE(FrameOf("other stopped"), -1);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothingAndSaysSo) {
  probe->gameObject().SetActive(false);
  ::testing::internal::CaptureStderr();
  // The message is written during this call, so the capture of stderr has to be open already. The
  // handle that comes back is usable but not running.
  RoutineHandle handle = probe->StartCoroutine(probe->Blink());
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(TheJournal().Count("p:Blink"), 0u);
  EXPECT_THAT(log, ::testing::HasSubstr("inactive"));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  ::testing::internal::CaptureStderr();
  RoutineHandle handle = probe->StartCoroutine([]() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("wheel fell off");
  }());
  // The exception is thrown while a frame resumes the routine. It must not escape from the frame,
  // or the test would end here.
  Frames(2);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, ::testing::HasSubstr("wheel fell off"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZero) {
  probe->StartCoroutine(WaitThenMark(*this, 0.5, false));
  Frames(10);
  Time::SetTimeScale(0);
  // Far more frames than the wait needs, so a wait that counted unscaled time would have ended
  // during the pause.
  Frames(100);
  EXPECT_EQ(FrameOf("end"), -1);
  Time::SetTimeScale(1);
  std::int64_t resumed = Time::frameCount();
  Frames(25);
  // The wait is 30 frames long: 10 passed before the pause, none of the 100 during it counted, and
  // 20 remain.
  EXPECT_EQ(FrameOf("end"), resumed + 20) << "10 frames of scaled time were spent before the pause";
}


}  // namespace
}  // namespace tr::coretest
