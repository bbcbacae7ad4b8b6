// Objects: identity, layers, activation, hierarchy and finding.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/platform/core/CoreTestKit.h"


namespace tr::coretest {
namespace {

// Creates objects in a world, changes them and reads the result straight back, without stepping a
// frame. The parent links tie the tests together: they decide whether an object is effectively
// active, where it sits in the world, whether it counts as a root and how searches reach it.
// Changes therefore have to be visible as soon as the call returns, both on the object itself and
// on everything below it.
class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { TheJournal().Clear(); }
  World& world() { return engine.world(); }
  Engine engine;
};

TEST_F(ObjectTest, KeepsNameTagAndRefusesLayersOutsideZeroToThirtyOne) {
  Object* o = world().CreateObject("Car");
  EXPECT_EQ(o->name, "Car");
  EXPECT_EQ(o->tag, "Untagged");
  EXPECT_EQ(o->layer(), 0);
  struct Case {
    int requested;
    int expected;
  };
  // The order of the cases matters, because a refused request leaves the last accepted layer in
  // place. 32 and -1 both keep the 31 set before them, and 100 keeps the 0.
  for (Case c : {Case{8, 8}, Case{31, 31}, Case{32, 31}, Case{-1, 31}, Case{0, 0}, Case{100, 0}}) {
    o->SetLayer(c.requested);
    EXPECT_EQ(o->layer(), c.expected) << "after SetLayer(" << c.requested << ")";
  }
}

TEST_F(ObjectTest, ActiveInHierarchyNeedsEveryAncestorActive) {
  Object* root = world().CreateObject("root");
  Object* mid = world().CreateObject("mid", root);
  Object* leaf = world().CreateObject("leaf", mid);
  mid->SetActive(false);
  // Switching mid off leaves the leaf's own flag alone; only its effective state changes.
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_FALSE(mid->activeInHierarchy());
  EXPECT_TRUE(root->activeInHierarchy());

  root->SetActive(false);
  // mid's own flag can be turned on under an inactive root, but nothing below root becomes active
  // until root itself does.
  mid->SetActive(true);
  EXPECT_TRUE(mid->activeSelf());
  EXPECT_FALSE(leaf->activeInHierarchy()) << "root is still off";
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());

  Object* late = world().CreateObject("late", nullptr);
  mid->SetActive(false);
  late->SetParent(mid);
  EXPECT_FALSE(late->activeInHierarchy()) << "joining an inactive parent";
  late->SetParent(nullptr);
  EXPECT_TRUE(late->activeInHierarchy());
}

TEST_F(ObjectTest, ParentAndChildrenStayConsistentAndCyclesAreRefused) {
  Object* a = world().CreateObject("a");
  Object* b = world().CreateObject("b", a);
  Object* c = world().CreateObject("c", a);
  ASSERT_EQ(a->children().size(), 2u);
  EXPECT_EQ(a->Child(0), b);
  EXPECT_EQ(a->Child(1), c);
  // An index past the last child gives null.
  EXPECT_EQ(a->Child(2), nullptr);
  EXPECT_EQ(world().Roots().size(), 1u);

  b->SetParent(c);
  EXPECT_EQ(b->parent(), c);
  EXPECT_EQ(a->children().size(), 1u);
  // a is now b's grandparent, through c, so IsChildOf looks at the whole chain of ancestors and
  // not just at the direct parent.
  EXPECT_TRUE(b->IsChildOf(*a));

  a->SetParent(b);  // would make a loop
  // The refused move leaves both links as they were: a stays a root and b stays under c.
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), c);

  b->SetParent(nullptr);
  // The roots are now a and b; c is still under a.
  EXPECT_EQ(world().Roots().size(), 2u);
  EXPECT_TRUE(c->children().empty());
}

// Re-parenting under rotated and scaled parents keeps where the object is,
// how it is turned and how big it looks.
TEST_F(ObjectTest, ReparentingKeepsTheWorldPose) {
  struct Case {
    const char* what;
    Vec3 parentPosition;
    Vec3 parentEuler;
    Vec3 parentScale;
  };
  const Case cases[] = {
      {"moved", {3, -2, 5}, {0, 0, 0}, {1, 1, 1}},
      {"yawed", {1, 0, 0}, {0, 90, 0}, {1, 1, 1}},
      {"turned on every axis", {-4, 2, 7}, {30, 45, 60}, {1, 1, 1}},
      {"uniformly scaled and turned", {1, 2, 3}, {10, 200, -35}, {2, 2, 2}},
      {"stretched", {0, 1, 0}, {0, 0, 0}, {2, 3, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* parent = world().CreateObject("parent");
    parent->transform.SetPosition(c.parentPosition);
    parent->transform.SetEulerAngles(c.parentEuler);
    parent->transform.SetLocalScale(c.parentScale);
    Object* child = world().CreateObject("child");
    child->transform.SetPosition({5, 6, -7});
    child->transform.SetEulerAngles({15, 25, 35});
    child->transform.SetLocalScale({1.5f, 1.5f, 1.5f});
    // Taken before any parenting, these are the reference for both the attach and the detach
    // checks, so an error made on the way in cannot pass by being undone on the way out.
    Vec3 position = child->transform.position();
    Quat rotation = child->transform.rotation();
    Vec3 scale = child->transform.lossyScale();

    // The local values have to change for the world pose to stay. In the "moved" case the position
    // (5, 6, -7) under a parent at (3, -2, 5) becomes (2, 8, -12) locally; under a uniform scale
    // of 2 the local scale 1.5 becomes 0.75.
    child->SetParent(parent);
    ExpectNear(child->transform.position(), position);
    ExpectSameRotation(child->transform.rotation(), rotation);
    ExpectNear(child->transform.lossyScale(), scale);

    child->SetParent(nullptr);
    ExpectNear(child->transform.position(), position);
    ExpectSameRotation(child->transform.rotation(), rotation);
    // With no parent, local scale and world scale are the same thing, so nothing of the former
    // parent's scale may be left in it.
    ExpectNear(child->transform.localScale(), scale);
  }
}

TEST_F(ObjectTest, ReparentingWithoutKeepingTheWorldPoseKeepsTheLocalPose) {
  Object* parent = world().CreateObject("parent");
  parent->transform.SetPosition({10, 0, 0});
  Object* child = world().CreateObject("child");
  child->transform.SetPosition({1, 2, 3});
  // Passing false keeps the local numbers, so the world position shifts by the parent's: 10 + 1 =
  // 11 on x.
  child->SetParent(parent, false);
  ExpectNear(child->transform.localPosition(), {1, 2, 3});
  ExpectNear(child->transform.position(), {11, 2, 3});
}

// GetComponent remembers what it found until the scene's structure changes.
TEST_F(ObjectTest, GetComponentSeesWhatWasAddedAfterItFoundNothing) {
  Object* o = world().CreateObject("o");
  Object* other = world().CreateObject("other");
  // This lookup matters for what follows: finding nothing may be remembered too, and adding the
  // probe has to discard that answer.
  EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
  Probe* probe = o->AddComponent<Probe>();
  EXPECT_EQ(o->GetComponent<Probe>(), probe);
  // Asking for a base class finds a component of a derived class.
  EXPECT_EQ(o->GetComponent<Component>(), probe);
  EXPECT_EQ(other->GetComponent<Probe>(), nullptr) << "what one object found is its own";
  Probe* second = other->AddComponent<Probe>();
  EXPECT_EQ(other->GetComponent<Probe>(), second);
  EXPECT_EQ(o->GetComponent<Probe>(), probe);
}

TEST_F(ObjectTest, WorldFindsActiveObjectsOnlyByNameAndTag) {
  Object* hidden = world().CreateObject("Player");
  hidden->tag = "Player";
  hidden->SetActive(false);
  Object* parent = world().CreateObject("holder");
  Object* shown = world().CreateObject("Player", parent);
  shown->tag = "Player";
  // hidden was created first under the same name and tag, so getting shown proves that inactive
  // objects are passed over rather than the first match being returned.
  EXPECT_EQ(world().Find("Player"), shown);
  EXPECT_EQ(world().FindWithTag("Player"), shown);
  // shown's own flag stays on; it drops out of the search because its parent is off.
  parent->SetActive(false);
  EXPECT_EQ(world().Find("Player"), nullptr);
  EXPECT_EQ(world().FindWithTag("Player"), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(world().Find("Player"), hidden);
  std::vector<Object*> all;
  world().FindAllWithTag("Player", all);
  EXPECT_EQ(all, std::vector<Object*>{hidden});
  EXPECT_EQ(world().FindWithTag("Nobody"), nullptr);
}

TEST_F(ObjectTest, FindByPathReachesInactiveChildren) {
  Object* canvas = world().CreateObject("Canvas");
  Object* panel = world().CreateObject("Panel", canvas);
  Object* button = world().CreateObject("Button", panel);
  panel->SetActive(false);
  // Unlike the world's Find, a path search from an object does not care whether the objects along
  // the way are active.
  EXPECT_EQ(canvas->Find("Panel"), panel);
  EXPECT_EQ(canvas->Find("Panel/Button"), button);
  EXPECT_EQ(panel->Find("Button"), button);
  EXPECT_EQ(canvas->Find("Button"), nullptr) << "a path starts at direct children";
  EXPECT_EQ(canvas->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(canvas->Find(""), canvas);
}

}  // namespace
}  // namespace tr::coretest
