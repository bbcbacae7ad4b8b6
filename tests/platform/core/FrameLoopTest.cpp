// The frame loop: the order of one frame's steps, the physics step count and
// what the clock reads inside each of them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "tests/platform/core/CoreTestKit.h"

namespace tr::coretest {
namespace {

using Lines = std::vector<std::string>;

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheJournal().Clear();
    engine.SetPhysics(&physics);
  }
  // One object with a probe that starts a frame-waiting routine and a delayed call.
  Probe* Actor() {
    Object* o = engine.world().CreateObject("actor");
    return o->AddComponent<Probe>();
  }
  JournalPhysics physics;
  Engine engine;
};

TEST_F(FrameLoopTest, RunsStepsInTheDocumentedOrder) {
  Probe* actor = Actor();
  engine.Frame(kFrame);  // Start, and the clock gets going
  actor->StartCoroutine(actor->Blink());
  actor->Invoke("Ping", 0);
  Tweens::Value(&actor->gameObject(), 0, 1, 10).SetOnUpdate([](float) { TheJournal().Add("tween:step"); });
  TheJournal().Clear();

  engine.Frame(0.03);  // 0.0467 s scaled in all: owes two physics steps
  EXPECT_EQ(TheJournal().lines,
            (Lines{"actor:FixedUpdate", "physics:Step", "actor:FixedUpdate", "physics:Step", "actor:Update",
                   "actor:Blinked", "actor:Ping", "actor:LateUpdate", "tween:step"}));
}

TEST_F(FrameLoopTest, DestroysTakeEffectAfterTheLateStep) {
  Probe* actor = Actor();
  Probe* other = engine.world().CreateObject("other")->AddComponent<Probe>();
  other->react = [&](Probe&, std::string_view hook) {
    if (hook == "Update") engine.world().Destroy(&actor->gameObject());
  };
  Tweens::Value(&other->gameObject(), 0, 1, 10).SetOnUpdate([](float) { TheJournal().Add("tween:step"); });
  engine.Frame(kFrame);
  Lines order = TheJournal().Only({"LateUpdate", "step", "OnDestroy"});
  EXPECT_EQ(order, (Lines{"actor:LateUpdate", "other:LateUpdate", "tween:step", "actor:OnDestroy"}));
}

// The loop stops calling a hook a component leaves empty; the others go on.
class LateOnly : public Component {
 public:
  int lates = 0;
  void LateUpdate() override { ++lates; }
};

TEST_F(FrameLoopTest, AComponentThatLeavesSomeHooksEmptyStillGetsTheOthersEveryFrame) {
  Object* o = engine.world().CreateObject("late");
  auto* late = o->AddComponent<LateOnly>();
  Probe* probe = o->AddComponent<Probe>();
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  EXPECT_EQ(late->lates, 3);
  EXPECT_EQ(TheJournal().Count("late:Update"), 3u);
  late->SetEnabled(false);
  late->SetEnabled(true);
  engine.Frame(kFrame);
  EXPECT_EQ(late->lates, 4);
  EXPECT_EQ(o->GetComponent<Probe>(), probe);
}

// A component that leaves every per-frame hook empty drops out of the phases
// once found out; the others keep their order, and one a hook switches on
// still runs in this phase when it comes later in the order, from the next
// frame when earlier.
class Silent : public Component {};

TEST_F(FrameLoopTest, SilentComponentsLeaveTheOrderOfTheOthersAlone) {
  Probe* first = Actor();
  std::vector<Silent*> silent;
  for (int i = 0; i < 3; ++i) silent.push_back(engine.world().CreateObject("silent")->AddComponent<Silent>());
  Probe* middle = engine.world().CreateObject("middle")->AddComponent<Probe>();
  Probe* last = engine.world().CreateObject("last")->AddComponent<Probe>();
  for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
  first->SetEnabled(false);
  last->SetEnabled(false);
  silent[1]->SetEnabled(false);
  silent[1]->SetEnabled(true);  // back in the running list, found out again
  middle->react = [&](Probe&, std::string_view hook) {
    if (hook != "Update") return;
    first->SetEnabled(true);
    last->SetEnabled(true);
  };
  TheJournal().Clear();
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Only({"Update"}), (Lines{"middle:Update", "last:Update"}));
  middle->react = nullptr;
  TheJournal().Clear();
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Only({"FixedUpdate", "Update", "LateUpdate"}),
            (Lines{"actor:FixedUpdate", "middle:FixedUpdate", "last:FixedUpdate", "actor:Update", "middle:Update",
                   "last:Update", "actor:LateUpdate", "middle:LateUpdate", "last:LateUpdate"}));
}

// steps = floor((scaled time - fixed time) / 0.02), frame after frame.
TEST_F(FrameLoopTest, PaysPhysicsStepsOwedByScaledTime) {
  struct Case {
    double delta;
    size_t expectedTotal;  // steps taken since the start
  };
  const Case cases[] = {
      {0.019, 0}, {0.001, 1}, {0.01, 1}, {0.03, 3}, {1.0 / 60, 3}, {0.0, 3}, {0.05, 6},
  };
  double elapsed = 0;
  for (const Case& c : cases) {
    engine.Frame(c.delta);
    elapsed += c.delta;
    EXPECT_EQ(physics.steps.size(), c.expectedTotal) << "after " << elapsed << " s";
    EXPECT_NEAR(engine.time().fixedTime(), 0.02 * static_cast<double>(c.expectedTotal), 1e-9);
  }
  for (float dt : physics.steps) EXPECT_FLOAT_EQ(dt, 0.02f);
}

TEST_F(FrameLoopTest, SixtyFramesOfASixtiethPayFiftySteps) {
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
  EXPECT_EQ(physics.steps.size(), 50u);
  for (int i = 0; i < 60 * 99; ++i) engine.Frame(kFrame);
  EXPECT_EQ(physics.steps.size(), 5000u) << "rounding must not lose or gain steps over time";
}

TEST_F(FrameLoopTest, InsideAPhysicsStepTheFrameTimeReadsTheFixedStep) {
  Probe* actor = Actor();
  std::vector<float> fixedDeltas, frameDeltas, fixedTimes;
  actor->react = [&](Probe&, std::string_view hook) {
    if (hook == "FixedUpdate") {
      fixedDeltas.push_back(Time::deltaTime());
      fixedTimes.push_back(Time::time());
    }
    if (hook == "Update") frameDeltas.push_back(Time::deltaTime());
  };
  engine.Frame(0.05);
  ASSERT_EQ(fixedDeltas.size(), 2u);
  EXPECT_FLOAT_EQ(fixedDeltas[0], 0.02f);
  EXPECT_FLOAT_EQ(fixedTimes[0], 0.02f);
  EXPECT_FLOAT_EQ(fixedTimes[1], 0.04f);
  EXPECT_FLOAT_EQ(frameDeltas.at(0), 0.05f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(FrameLoopTest, ALongFrameIsCappedAndBoundsTheSteps) {
  engine.Frame(2.0);
  EXPECT_NEAR(engine.time().scaledDelta(), 0.3333, 1e-9);
  EXPECT_NEAR(engine.time().frameScaledTime(), 0.3333, 1e-9);
  EXPECT_EQ(physics.steps.size(), 16u);  // floor(0.3333 / 0.02)
  EXPECT_NEAR(engine.time().realTime(), 2.0, 1e-9) << "real time is not capped";
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
  engine.Frame(std::nan(""));  // a broken clock reading counts as no time at all
  EXPECT_NEAR(engine.time().realTime(), 2.0, 1e-9);
}

TEST_F(FrameLoopTest, TimeScaleZeroFreezesScaledTimeButNotRealTime) {
  Probe* actor = Actor();
  engine.Frame(kFrame);
  actor->Invoke("Ping", 0.1f);
  actor->StartCoroutine([](Probe& self) -> Routine {
    co_await WaitForSeconds{0.1};
    self.Note("scaled wait over");
  }(*actor));
  actor->StartCoroutine([](Probe& self) -> Routine {
    co_await WaitForSecondsRealtime{0.1};
    self.Note("real wait over");
  }(*actor));
  Time::SetTimeScale(0);
  size_t stepsBefore = physics.steps.size();
  float timeBefore = Time::time();
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  EXPECT_EQ(physics.steps.size(), stepsBefore);
  EXPECT_FLOAT_EQ(Time::time(), timeBefore);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 31 * kFrame, 1e-5);
  EXPECT_EQ(TheJournal().Count("actor:Ping"), 0u);
  EXPECT_EQ(TheJournal().Count("actor:scaled wait over"), 0u);
  EXPECT_EQ(TheJournal().Count("actor:real wait over"), 1u);
  EXPECT_EQ(TheJournal().Count("actor:Update"), 31u) << "frame steps still run";

  Time::SetTimeScale(0.5f);
  engine.Frame(0.1);
  EXPECT_NEAR(engine.time().scaledDelta(), 0.05, 1e-9);
  EXPECT_EQ(physics.steps.size(), stepsBefore + 3) << "0.0167 s before the freeze, 0.05 s after";
  for (float bad : {-3.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
    Time::SetTimeScale(bad);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << bad << " is refused";
  }
  engine.Frame(kFrame);
  EXPECT_TRUE(std::isfinite(Time::time()));
  Time::SetTimeScale(1);
}

TEST_F(FrameLoopTest, TimeSinceLevelLoadRestartsWithEachScene) {
  engine.scenes().AddScene("Level", [](World&) {});
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  engine.scenes().LoadScene("Level");
  engine.Frame(kFrame);  // the load happens at the end of this frame
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0, 1e-6);
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0, 1e-5);
  EXPECT_NEAR(Time::time(), 91 * kFrame, 1e-5);
  EXPECT_EQ(Time::frameCount(), 91);
}

}  // namespace
}  // namespace tr::coretest
