// Destruction at the end of the frame: children too, hooks in order, and the
// class-wide live reference cleared.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/platform/core/CoreTestKit.h"

namespace tr::coretest {
namespace {

// The journal is shared by the whole process, so it is emptied before each test, while the engine
// and its world are new each time.
class DestroyTest : public ::testing::Test {
 protected:
  void SetUp() override { TheJournal().Clear(); }
  World& world() { return engine.world(); }
  Engine engine;
};

// A component with a class-wide live reference, as the game's managers have.
class LiveProbe : public Component {
  TR_COMPONENT(LiveProbe)

 public:
  static LiveProbe* instance;
  // The latest component to awake takes over the reference, whichever held it before.
  void Awake() override { instance = this; }
};
LiveProbe* LiveProbe::instance = nullptr;

// Hands the engine the address of the static pointer. LiveProbe itself never resets it, so the
// clearing checked below has to come through this registration.
TR_REGISTER(LiveProbe, Component) { r.Instance(&LiveProbe::instance); }

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrameAndTakesChildren) {
  Object* parent = world().CreateObject("parent");
  Object* child = world().CreateObject("child", parent);
  parent->AddComponent<Probe>();
  child->AddComponent<Probe>();
  engine.Frame(kFrame);
  // Drops the lines of the first frame, so the counts below belong only to the frame with the
  // destroy.
  TheJournal().Clear();

  // The killer sits on the parent itself, so it destroys its own object from inside its own
  // Update.
  parent->AddComponent<Probe>("killer")->react = [&](Probe& self, std::string_view hook) {
    if (hook == "Update") self.gameObject().world().Destroy(parent);
  };
  engine.Frame(kFrame);
  // The destroy came from an Update: late steps still run, then it goes.
  EXPECT_EQ(TheJournal().Count("parent:LateUpdate"), 1u);
  EXPECT_EQ(TheJournal().Count("child:LateUpdate"), 1u);
  std::vector<std::string> endings = TheJournal().Only({"OnDisable", "OnDestroy"});
  // The parent's components go in the order they were added, each with OnDisable directly followed
  // by OnDestroy, and the child's come after them.
  EXPECT_EQ(endings, (std::vector<std::string>{"parent:OnDisable", "parent:OnDestroy", "killer:OnDisable",
                                               "killer:OnDestroy", "child:OnDisable", "child:OnDestroy"}));
  EXPECT_EQ(world().Find("parent"), nullptr);
  EXPECT_EQ(world().Find("child"), nullptr);
  EXPECT_TRUE(world().Roots().empty());
  EXPECT_EQ(world().ObjectCount(), 0u);
}

TEST_F(DestroyTest, DestroyMarksAtOnceAndRunsItsHooksOnce) {
  Object* o = world().CreateObject("o");
  o->AddComponent<Probe>();
  world().Destroy(o);
  // The mark is visible before any frame has run, whereas the hooks wait for the frame's end and
  // must run once despite the second call.
  EXPECT_TRUE(o->IsDestroyed());
  world().Destroy(o);  // twice is harmless
  engine.Frame(kFrame);
  EXPECT_EQ(TheJournal().Count("o:OnDestroy"), 1u);
}

TEST_F(DestroyTest, DestroyingAComponentKeepsItsObject) {
  Object* o = world().CreateObject("o");
  Probe* probe = o->AddComponent<Probe>();
  world().Destroy(probe);
  // The pointer is still valid here; after the next frame the component is gone and must not be
  // used.
  EXPECT_EQ(o->GetComponent<Probe>(), probe) << "still there until the frame ends";
  engine.Frame(kFrame);
  EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(world().Find("o"), o);
  EXPECT_EQ(TheJournal().Only({"OnDisable", "OnDestroy"}),
            (std::vector<std::string>{"o:OnDisable", "o:OnDestroy"}));
}

TEST_F(DestroyTest, DestroyClearsTheClassWideLiveReference) {
  Object* o = world().CreateObject("GameManager");
  LiveProbe* manager = o->AddComponent<LiveProbe>();
  // No frame has run yet, so this also shows that Awake happens inside AddComponent.
  ASSERT_EQ(LiveProbe::instance, manager);
  EXPECT_EQ(LiveProbe::StaticClass().getLive(), manager);
  world().Destroy(o);
  engine.Frame(kFrame);
  EXPECT_EQ(LiveProbe::instance, nullptr);

  // Another component's death leaves a live reference to someone else alone.
  Object* keeper = world().CreateObject("keeper");
  LiveProbe* kept = keeper->AddComponent<LiveProbe>();
  Object* other = world().CreateObject("other");
  other->AddComponent<LiveProbe>();
  // Awake of the component just added has pointed the reference at itself, so it is set back by
  // hand. Destroying the other one must then compare before clearing.
  LiveProbe::instance = kept;
  world().Destroy(other);
  engine.Frame(kFrame);
  EXPECT_EQ(LiveProbe::instance, kept);
  world().Destroy(keeper);
  engine.Frame(kFrame);
  EXPECT_EQ(LiveProbe::instance, nullptr);
}

}  // namespace
}  // namespace tr::coretest
