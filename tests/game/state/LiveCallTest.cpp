// Calls by class name into controllers that may be missing: the live
// instance is found, a missing class, instance or operation is skipped, and
// an argument the operation cannot take is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/LiveCall.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"

namespace {

// Registers two small component classes by name and calls their operations through CallIfLive,
// which looks up the class, picks a live instance and runs the operation, or returns false.
// LiveCallTarget publishes a class-wide pointer that decides which object answers; LiveCallPlain
// has none, so its live components are searched. Each test gets a fresh engine, but the static
// pointer and counter outlive it, so the tests set and reset them themselves.
class LiveCallTarget : public tr::Component {
  TR_COMPONENT(LiveCallTarget)

 public:
  static LiveCallTarget* _instance;
  static int classWideCalls;
  void Ping() { calls.push_back("Ping"); }
  void Take(int n) { calls.push_back("Take " + std::to_string(n)); }
  static void Count() { ++classWideCalls; }
  std::vector<std::string> calls;
};

LiveCallTarget* LiveCallTarget::_instance = nullptr;
int LiveCallTarget::classWideCalls = 0;

// A class with no class-wide reference: its only live component answers.
class LiveCallPlain : public tr::Component {
  TR_COMPONENT(LiveCallPlain)

 public:
  void Ping() { ++pings; }
  int pings = 0;
};

}  // namespace

TR_REGISTER(LiveCallTarget, tr::Component) {
  // Hands over the pointer's address, not its value, so whatever a test assigns to _instance later
  // is what the lookup sees.
  r.Instance(&LiveCallTarget::_instance);
  r.Op("Ping", &LiveCallTarget::Ping);
  r.Op("Take", &LiveCallTarget::Take);
  // Registered apart from the other operations because it needs no object to run on.
  r.StaticOp("Count", &LiveCallTarget::Count);
}

// With no Instance line, a lookup has to search the live components.
TR_REGISTER(LiveCallPlain, tr::Component) { r.Op("Ping", &LiveCallPlain::Ping); }

namespace {

class LiveCallTest : public ::testing::Test {
 protected:
  tr::Engine engine;
};

TEST_F(LiveCallTest, CallsTheClassWideInstance) {
  auto* other = engine.world().CreateObject("Other")->AddComponent<LiveCallTarget>();
  auto* live = engine.world().CreateObject("Live")->AddComponent<LiveCallTarget>();
  // Two components are live; the pointer, not the order of creation, settles which one is called.
  LiveCallTarget::_instance = live;
  EXPECT_TRUE(CallIfLive("LiveCallTarget", "Ping"));
  // The argument is the floating-point 3.0, which is converted to int and logged as "Take 3".
  EXPECT_TRUE(CallIfLive("LiveCallTarget", "Take", tr::Value(3.0)));
  EXPECT_EQ(live->calls, (std::vector<std::string>{"Ping", "Take 3"}));
  EXPECT_TRUE(other->calls.empty());
  // The engine and its objects go away with this test, and the static pointer would be left
  // dangling for the next one.
  LiveCallTarget::_instance = nullptr;
}

TEST_F(LiveCallTest, MissingPiecesAreSkippedSilently) {
  EXPECT_FALSE(CallIfLive("NoSuchController", "Ping"));
  EXPECT_FALSE(CallIfLive("LiveCallTarget", "Ping"));  // registered, nothing live
  auto* live = engine.world().CreateObject("Live")->AddComponent<LiveCallTarget>();
  LiveCallTarget::_instance = live;
  EXPECT_FALSE(CallIfLive("LiveCallTarget", "NoSuchOp"));
  engine.world().Destroy(&live->gameObject());
  engine.Frame(1.0 / 60);
  // The test never clears the pointer here; destroying the object does, by the time a frame has
  // run.
  EXPECT_EQ(LiveCallTarget::_instance, nullptr);
  EXPECT_FALSE(CallIfLive("LiveCallTarget", "Ping"));
}

TEST_F(LiveCallTest, AnArgumentTheOperationCannotTakeIsRefused) {
  auto* live = engine.world().CreateObject("Live")->AddComponent<LiveCallTarget>();
  LiveCallTarget::_instance = live;
  EXPECT_FALSE(CallIfLive("LiveCallTarget", "Take", tr::Value("three")));
  // A list is not unpacked to supply the single int parameter.
  EXPECT_FALSE(CallIfLive("LiveCallTarget", "Take", tr::Value(tr::ValueList{tr::Value(1), tr::Value(2)})));
  // Refusal comes before the operation runs, so nothing is logged.
  EXPECT_TRUE(live->calls.empty());
  LiveCallTarget::_instance = nullptr;
}

TEST_F(LiveCallTest, ClassWideOperationsNeedNoInstance) {
  // Earlier calls in the same process would otherwise be counted in.
  LiveCallTarget::classWideCalls = 0;
  EXPECT_TRUE(CallIfLive("LiveCallTarget", "Count"));
  EXPECT_EQ(LiveCallTarget::classWideCalls, 1);
}

// A sole component answers even when inactive. Among several, one answers only if it is the single
// running one; here "first" answers, then "running", and with "Third" added nobody does.
TEST_F(LiveCallTest, WithoutAClassWideReferenceTheOnlyLiveComponentAnswers) {
  tr::Object* holder = engine.world().CreateObject("Holder");
  auto* first = holder->AddComponent<LiveCallPlain>();
  holder->SetActive(false);  // inactive still counts when it is the only one
  EXPECT_TRUE(CallIfLive("LiveCallPlain", "Ping"));
  EXPECT_EQ(first->pings, 1);
  auto* running = engine.world().CreateObject("Running")->AddComponent<LiveCallPlain>();
  EXPECT_TRUE(CallIfLive("LiveCallPlain", "Ping"));  // of two, the running one
  EXPECT_EQ(running->pings, 1);
  engine.world().CreateObject("Third")->AddComponent<LiveCallPlain>();
  EXPECT_FALSE(CallIfLive("LiveCallPlain", "Ping"));  // two running: no guess
  // Asks the lookup alone, showing that the call above failed for want of a single instance, not
  // because of the operation.
  EXPECT_EQ(LiveInstanceOf("LiveCallPlain"), nullptr);
}

}  // namespace
