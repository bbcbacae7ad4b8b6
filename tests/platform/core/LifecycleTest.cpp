// The component lifecycle: created, enabled, first frame, disabled, destroyed,
// at scene load and when objects are switched on and off mid-frame.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/platform/core/CoreTestKit.h"

namespace tr::coretest {
namespace {

using Lines = std::vector<std::string>;

// Drives a real engine and checks the order of component hooks by reading the lines that Probe
// components write to one shared journal. SetUp clears that journal, because it is reached through
// a global accessor and would otherwise carry lines over from the previous test. The tests build
// objects through world(), then switch, move or destroy them, step time with engine.Frame, and
// compare the journal with expected "name:Hook" lines. Several clear the journal again after
// building, so that only the hooks caused by the action under test remain.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { TheJournal().Clear(); }
  World& world() { return engine.world(); }
  const Lines& lines() { return TheJournal().lines; }
  // Outside a build the Awake and OnEnable lines are already in the journal when this returns;
  // between BeginBuild and EndBuild they are held back until EndBuild.
  Object* WithProbe(const char* name, Object* parent = nullptr) {
    Object* o = world().CreateObject(name, parent);
    o->AddComponent<Probe>();
    return o;
  }
  Engine engine;
};

TEST_F(LifecycleTest, CreatedOnceOnFirstActivationThenEnabledOnEveryActivation) {
  Object* o = world().CreateObject("o");
  // Must come before AddComponent: on an active object the probe would log Awake and OnEnable as
  // soon as it is added.
  o->SetActive(false);
  o->AddComponent<Probe>();
  engine.Frame(kFrame);
  EXPECT_TRUE(lines().empty()) << "nothing runs on an inactive object";

  o->SetActive(true);
  EXPECT_EQ(lines(), (Lines{"o:Awake", "o:OnEnable"})) << "synchronously inside SetActive";
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(lines(), (Lines{"o:Awake", "o:OnEnable", "o:OnDisable", "o:OnEnable"}));
  // Two frames after two activations, so a Start repeated per frame or per activation would show
  // up as a count above 1.
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Count("o:Start"), 1u);
  EXPECT_EQ(TheJournal().Count("o:Awake"), 1u);
}

TEST_F(LifecycleTest, AddingToAnActiveObjectCreatesAndEnablesAtOnce) {
  Object* o = world().CreateObject("o");
  o->AddComponent<Probe>();
  EXPECT_EQ(lines(), (Lines{"o:Awake", "o:OnEnable"}));
}

TEST_F(LifecycleTest, ADisabledComponentIsCreatedButNotEnabledOrStarted) {
  // The build holds the hooks back long enough for SetEnabled(false) to take effect first. Without
  // it, AddComponent would already have logged OnEnable.
  world().BeginBuild();
  Object* o = world().CreateObject("o");
  Probe* probe = o->AddComponent<Probe>();
  probe->SetEnabled(false);
  world().EndBuild();
  engine.Frame(kFrame);
  EXPECT_EQ(lines(), (Lines{"o:Awake"}));

  probe->SetEnabled(true);
  EXPECT_EQ(lines().back(), "o:OnEnable");
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Only({"Awake", "OnEnable", "Start", "Update"}),
            (Lines{"o:Awake", "o:OnEnable", "o:Start", "o:Update"}));
  probe->SetEnabled(false);
  EXPECT_EQ(lines().back(), "o:OnDisable");
  // The single Update counted below belongs to the frame before the probe was disabled; this frame
  // must not add a second.
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Count("o:Update"), 1u);
}

TEST_F(LifecycleTest, EnablingOnAnInactiveObjectWaitsForActivation) {
  Object* o = WithProbe("o");
  Probe* probe = o->GetComponent<Probe>();
  o->SetActive(false);
  TheJournal().Clear();
  // The object is inactive, so the probe is already out of action and flipping its own flag logs
  // nothing. Only the flag's final value counts, when the object is switched on again.
  probe->SetEnabled(false);
  probe->SetEnabled(true);
  EXPECT_TRUE(lines().empty());
  o->SetActive(true);
  EXPECT_EQ(lines(), (Lines{"o:OnEnable"}));
}

TEST_F(LifecycleTest, ActivatingMidFrameWakesTheObjectAndNewlyActiveDescendantsAtOnce) {
  // Building lets panel and hidden be switched off before their probes wake, so any later Awake
  // line from them must come from the director's reaction.
  world().BeginBuild();
  Object* panel = WithProbe("panel");
  WithProbe("button", panel);
  Object* hidden = WithProbe("hidden", panel);
  hidden->SetActive(false);
  panel->SetActive(false);
  Object* director = world().CreateObject("director");
  director->AddComponent<Probe>()->react = [&](Probe&, std::string_view hook) {
    // The reaction is called with each hook's name, so it picks out Update. The activeSelf check
    // makes it act once: in later frames the panel is already on.
    if (hook != "Update" || panel->activeSelf()) return;
    panel->SetActive(true);
    TheJournal().Add("director:after SetActive");
  };
  world().EndBuild();
  engine.Frame(kFrame);

  const Lines expected{"director:Update", "panel:Awake",    "panel:OnEnable",
                       "button:Awake",    "button:OnEnable", "director:after SetActive"};
  const Lines& all = lines();
  int first = TheJournal().IndexOf("director:Update");
  // The director's own earlier hooks come first in the journal, so the comparison is a six-line
  // window starting at its first Update. A missing line has to stop the test here, since a
  // negative index would put the iterator before the beginning. The window ends with the
  // director's own line, which proves that the hooks ran inside SetActive.
  ASSERT_GE(first, 0);
  EXPECT_EQ(Lines(all.begin() + first, all.begin() + first + static_cast<int>(expected.size())), expected);
  EXPECT_EQ(TheJournal().Count("hidden:Awake"), 0u) << "inactive itself, so still asleep";
  // Woken mid-frame, they start before their first late step of the same frame.
  EXPECT_LT(TheJournal().IndexOf("panel:Start"), TheJournal().IndexOf("panel:LateUpdate"));
  EXPECT_EQ(TheJournal().Count("panel:Update"), 0u) << "the frame step had already passed them";
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstStepOfAnyKind) {
  Object* o = WithProbe("o");
  engine.Frame(0.05);  // owes two physics steps
  engine.Frame(kFrame);
  Lines got = TheJournal().Only({"Start", "FixedUpdate", "Update", "LateUpdate"});
  ASSERT_GE(got.size(), 4u);
  // Physics steps come ahead of Update within a frame, so a Start run only just before Update
  // would be too late and would not be first here.
  EXPECT_EQ(got[0], "o:Start");
  EXPECT_EQ(got[1], "o:FixedUpdate");
  EXPECT_EQ(TheJournal().Count("o:Start"), 1u);
  (void)o;
}

TEST_F(LifecycleTest, SceneLoadCreatesAndEnablesEverythingBeforeAnyStart) {
  engine.scenes().AddScene("Level", [&](World& w) {
    Object* a = w.CreateObject("a");
    a->AddComponent<Probe>();
    Object* b = w.CreateObject("b", a);
    b->AddComponent<Probe>();
    // A second probe on the same object writes under its own label, which makes the order of
    // components within one object visible.
    b->AddComponent<Probe>("b2");
    Object* off = w.CreateObject("off");
    off->AddComponent<Probe>();
    off->SetActive(false);
    EXPECT_TRUE(lines().empty()) << "hooks wait while the scene is built";
  });
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Level"));
  // Each component gets Awake and OnEnable as a pair before the next one wakes, parents before
  // children; it is not all Awakes followed by all OnEnables.
  EXPECT_EQ(lines(), (Lines{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "b2:Awake", "b2:OnEnable"}));
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Only({"Start"}), (Lines{"a:Start", "b:Start", "b2:Start"}));
  EXPECT_EQ(TheJournal().Count("off:Awake"), 0u);
}

TEST_F(LifecycleTest, SceneLoadRequestedMidFrameHappensAtItsEndAndEndsTheOldScene) {
  engine.scenes().AddScene("Menu", [](World& w) { w.CreateObject("menu")->AddComponent<Probe>(); });
  engine.scenes().AddScene("Level", [](World& w) { w.CreateObject("level")->AddComponent<Probe>(); });
  engine.scenes().LoadSceneNow("Menu");
  // Created after Menu is loaded and marked to survive, so it is still there when the next load
  // ends the old scene.
  Object* keeper = WithProbe("keeper");
  world().MarkSurvivesLoad(keeper);
  engine.Frame(kFrame);
  TheJournal().Clear();

  world().Find("menu")->GetComponent<Probe>()->react = [&](Probe&, std::string_view hook) {
    if (hook == "Update") engine.scenes().LoadScene("Level");
  };
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Count("menu:LateUpdate"), 1u);
  // keeper takes its late step in the same frame, so the old scene may only be destroyed once both
  // objects have finished theirs. The new scene wakes after that, never alongside the old one.
  EXPECT_GT(TheJournal().IndexOf("menu:OnDestroy"), TheJournal().IndexOf("keeper:LateUpdate"));
  EXPECT_GT(TheJournal().IndexOf("level:Awake"), TheJournal().IndexOf("menu:OnDestroy"));
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "Level");
  EXPECT_NE(world().Find("keeper"), nullptr);
  EXPECT_EQ(world().Find("menu"), nullptr);
  EXPECT_FALSE(engine.scenes().LoadScene("Nowhere"));
}

TEST_F(LifecycleTest, InactiveObjectsAndDisabledComponentsGetNoSteps) {
  Object* off = WithProbe("off");
  Object* on = WithProbe("on");
  on->GetComponent<Probe>()->SetEnabled(false);
  off->SetActive(false);
  TheJournal().Clear();
  // A long frame owes physics steps too, so the empty journal covers FixedUpdate as well as the
  // per-frame hooks.
  engine.Frame(0.05);
  EXPECT_TRUE(lines().empty());
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentDisablesAndBackEnables) {
  Object* hidden = world().CreateObject("hidden");
  hidden->SetActive(false);
  Object* o = WithProbe("o");
  TheJournal().Clear();
  // The object's own active flag does not change here. The hooks follow the effective state, which
  // now includes the inactive parent.
  o->SetParent(hidden);
  EXPECT_EQ(lines(), (Lines{"o:OnDisable"}));
  o->SetParent(nullptr);
  EXPECT_EQ(lines(), (Lines{"o:OnDisable", "o:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyingAnInactiveObjectSkipsDisableAndOnlyDestroysWhatWasCreated) {
  Object* sleeper = world().CreateObject("sleeper");
  sleeper->SetActive(false);
  sleeper->AddComponent<Probe>();
  Object* paused = WithProbe("paused");
  // paused has now had Awake, OnEnable and OnDisable, so OnDestroy is all it is still owed.
  // sleeper's probe never woke and is owed nothing.
  paused->SetActive(false);
  TheJournal().Clear();
  world().Destroy(sleeper);
  world().Destroy(paused);
  engine.Frame(kFrame);
  EXPECT_EQ(lines(), (Lines{"paused:OnDestroy"})) << "never created, so never destroyed";
}

// A live object switched off while a prefab is being put together still hears about it.
TEST_F(LifecycleTest, SwitchingLiveObjectsDuringABuildRunsTheirHooksAtOnce) {
  Object* live = WithProbe("live");
  Probe* probe = live->GetComponent<Probe>();
  TheJournal().Clear();
  world().BeginBuild();
  // This probe is new, so its hooks wait for EndBuild. That is why the list checked below holds
  // only lines from live, which had woken before the build began.
  Object* part = WithProbe("part");
  live->SetActive(false);
  live->SetActive(true);
  probe->SetEnabled(false);
  EXPECT_EQ(lines(), (Lines{"live:OnDisable", "live:OnEnable", "live:OnDisable"}));
  world().EndBuild();
  EXPECT_EQ(lines().back(), "part:OnEnable");
  (void)part;
}

}  // namespace
}  // namespace tr::coretest
