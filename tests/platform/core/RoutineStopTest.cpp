// Stopping routines: by deactivation, destruction or by hand, including the
// awkward cases where a routine switches off or stops its own object while
// it (or the routine that started it) is still executing.
#include <gtest/gtest.h>

#include "tests/platform/core/OneProbeTest.h"

namespace tr::coretest {
namespace {

using RoutineStopTest = OneProbeTest;

// Writes `label` into the journal every frame, for ever.
Routine Ticker(Probe& p, std::string label) {
  for (;;) {
    // The wait comes before the note, so starting a Ticker writes nothing by itself: after two
    // frames there are exactly two notes.
    co_await NextFrame{};
    p.Note(label);
  }
}

TEST_F(RoutineStopTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot) {
  probe->StartCoroutine(Ticker(*probe, "tick"));
  probe->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(TheJournal().Count("p:tick"), 2u) << "a disabled component's routines keep running";
  probe->SetEnabled(true);
  probe->gameObject().SetActive(false);
  // Read with no frame in between: deactivation has to stop the routine at once, not at the next
  // frame.
  EXPECT_EQ(engine.scheduler().RunningRoutines(), 0u);
  probe->gameObject().SetActive(true);
  Frames(2);
  // Both notes date from before the switch-off; a third would mean the old routine had been
  // revived.
  EXPECT_EQ(TheJournal().Count("p:tick"), 2u) << "re-activation does not bring them back";

  Object* parent = engine.world().CreateObject("parent");
  Probe* child = engine.world().CreateObject("child", parent)->AddComponent<Probe>();
  child->StartCoroutine(Ticker(*child, "child tick"));
  parent->SetActive(false);
  EXPECT_EQ(engine.scheduler().RunningRoutines(), 0u) << "the parent's switch reaches the child";
  parent->SetActive(true);

  // The previous child routine ended with the deactivation, so a new one is needed for the
  // destruction to have something to stop.
  child->StartCoroutine(Ticker(*child, "child tick"));
  engine.world().Destroy(parent);
  engine.Frame(kFrame);
  EXPECT_EQ(engine.scheduler().RunningRoutines(), 0u);
}

TEST_F(RoutineStopTest, ARoutineMaySwitchOffItsOwnObject) {
  // The probe comes in as a parameter rather than a capture. Parameters are kept in the coroutine
  // frame, while captures stay in the lambda object, a temporary that is gone once this statement
  // ends.
  probe->StartCoroutine([](Probe& p) -> Routine {
    co_await NextFrame{};
    // This stops the very routine that is executing. Its frame has to stay alive until the next
    // co_await, because the note below still uses it.
    p.gameObject().SetActive(false);
    p.Note("still running until the next wait");
    co_await NextFrame{};
    p.Note("never");
  }(*probe));
  Frames(3);
  EXPECT_EQ(TheJournal().Count("p:still running until the next wait"), 1u);
  EXPECT_EQ(TheJournal().Count("p:never"), 0u);
  EXPECT_EQ(engine.scheduler().RunningRoutines(), 0u);
}

TEST_F(RoutineStopTest, ARoutineMayStopEveryRoutineOfItsOwner) {
  // An endless bystander: the final count of zero can be reached only if StopAllCoroutines ended
  // this one as well as the caller.
  probe->StartCoroutine([]() -> Routine {
    for (;;) co_await NextFrame{};
  }());
  probe->StartCoroutine([](Probe& p) -> Routine {
    co_await NextFrame{};
    p.StopAllCoroutines();
    p.Note("stopped all");
    co_await NextFrame{};
    p.Note("never");
  }(*probe));
  Frames(3);
  EXPECT_EQ(TheJournal().Count("p:stopped all"), 1u);
  EXPECT_EQ(TheJournal().Count("p:never"), 0u);
  EXPECT_EQ(engine.scheduler().RunningRoutines(), 0u);
}

// The outer routine is still executing (inside StartCoroutine) when the inner

TEST_F(RoutineStopTest, ANestedRoutineMaySwitchOffTheObjectOfTheRoutineThatStartedIt) {
  probe->StartCoroutine([](Probe& p) -> Routine {
    co_await NextFrame{};
    std::string words = "outer goes on to its wait, words and all";  // lives in the outer frame
    p.StartCoroutine([](Probe& q) -> Routine {
      // Runs inside the outer routine's call to StartCoroutine, since a new routine executes at
      // once up to its first wait. Both routines belong to the object switched off here.
      q.gameObject().SetActive(false);
      q.Note("inner switched off");
      co_await NextFrame{};
      q.Note("never");
    }(p));
    // Reads a string held in the outer frame after the stop. Freeing that frame during the nested
    // call would leave this line reading destroyed memory.
    p.Note(words);
    co_await NextFrame{};
    p.Note("never");
  }(*probe));
  Frames(3);
  EXPECT_EQ(TheJournal().Count("p:inner switched off"), 1u);
  EXPECT_EQ(TheJournal().Count("p:outer goes on to its wait, words and all"), 1u);
  EXPECT_EQ(TheJournal().Count("p:never"), 0u);
  EXPECT_EQ(engine.scheduler().RunningRoutines(), 0u);
}

TEST_F(RoutineStopTest, ANestedRoutineMayStopTheRoutineThatStartedIt) {
  RoutineHandle outer;
  // The handle is passed by reference because it is assigned only when StartCoroutine returns. The
  // first wait below lets that happen, so self is filled in by the time it is read.
  outer = probe->StartCoroutine([](Probe& p, RoutineHandle& self) -> Routine {
    co_await NextFrame{};
    std::string words = "outer reaches its wait, words and all";  // lives in the outer frame
    p.StartCoroutine([](Probe& q, RoutineHandle target) -> Routine {
      q.StopCoroutine(target);
      // Without a co_ keyword the lambda would not be a coroutine; this one ends without ever
      // waiting.
      co_return;
    }(p, self));
    p.Note(words);
    co_await NextFrame{};
    p.Note("never");
  }(*probe, outer));
  Frames(3);
  EXPECT_EQ(TheJournal().Count("p:outer reaches its wait, words and all"), 1u);
  EXPECT_EQ(TheJournal().Count("p:never"), 0u);
  EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineStopTest, ARoutineMayLoadASceneThatDestroysItsOwner) {
  engine.scenes().AddScene("Next", [](World& w) { w.CreateObject("next"); });
  probe->StartCoroutine([](Probe&) -> Routine {
    co_await NextFrame{};
    SceneManager::Current()->LoadSceneNow("Next");
    co_await NextFrame{};
    // Writes to the journal directly, so even a wrongly resumed routine would be recorded without
    // touching the destroyed probe.
    TheJournal().Add("never");
  }(*probe));
  Frames(3);
  EXPECT_EQ(TheJournal().Count("never"), 0u);
  EXPECT_NE(engine.world().Find("next"), nullptr);
}

TEST_F(RoutineStopTest, StopCoroutineEndsJustThatRoutine) {
  RoutineHandle a = probe->StartCoroutine(Ticker(*probe, "a"));
  RoutineHandle b = probe->StartCoroutine(Ticker(*probe, "b"));
  // Stopped before any frame has run, so "a" never gets past its first wait and leaves no note.
  probe->StopCoroutine(a);
  Frames(2);
  EXPECT_EQ(TheJournal().Count("p:a"), 0u);
  EXPECT_EQ(TheJournal().Count("p:b"), 2u);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  probe->StopCoroutine(a);  // again: harmless
  probe->StopCoroutine(RoutineHandle{});
}

}  // namespace
}  // namespace tr::coretest
