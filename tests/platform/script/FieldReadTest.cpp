// What a `wait until` re-reads every frame is looked up again only when the
// scene changed, yet always reads the instance a full resolve would find.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/script/FieldRead.h"
#include "platform/script/LookupCache.h"
#include "platform/script/ScriptError.h"
#include "tests/platform/script/ScriptTestKit.h"

namespace scripttest {
namespace {

// Builds one-step paths for tests of the two layers behind a repeated read. LookupCache is driven
// with a counting lambda, so the tests see how often it searches a world again. FieldRead is
// driven with real components, so they see that it follows the live instance and takes the field's
// current value. Both work against a world, and the fixture resets the test classes' statics
// before and after each test because a class-wide reference would otherwise point into a destroyed
// engine.
tr::ScriptPath PathOf(const char* className, const char* field) { return {className, {tr::PathStep(field)}}; }

class FieldReadTest : public ::testing::Test {
 protected:
  FieldReadTest() { ResetStatics(); }
  ~FieldReadTest() override { ResetStatics(); }
  tr::World& world() { return engine.world(); }
  template <class T>
  T* Make(const char* name) {
    return world().CreateObject(name)->AddComponent<T>();
  }
  tr::Engine engine;
};

TEST_F(FieldReadTest, TheLookupIsMadeAgainOnlyWhenTheSceneChanges) {
  tr::LookupCache<int> cache;
  int finds = 0;
  // Returns a new number on each call, so the count of searches is also the value kept.
  auto find = [&finds] { return ++finds; };
  tr::Object* o = world().CreateObject("o");
  for (int frame = 0; frame < 100; ++frame) {
    cache.Get(world(), find);
    engine.Frame(1.0 / 60);
  }
  EXPECT_EQ(finds, 1) << "frames alone change nothing";
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The order matters: "disabled" needs the component that "component added" attached, and
  // "destroyed" comes last because the lambdas before it use the object through a raw pointer.
  Change changes[] = {
      {"deactivated", [o] { o->SetActive(false); }},
      {"activated", [o] { o->SetActive(true); }},
      {"retagged", [o] { o->tag = "Player"; }},
      {"component added", [o] { o->AddComponent<ScriptLoner>(); }},
      {"disabled", [o] { o->GetComponent<ScriptLoner>()->SetEnabled(false); }},
      {"object added", [this] { world().CreateObject("p"); }},
      {"destroyed", [this, o] {
         world().Destroy(o);
         // Destroy is followed by a flush so that the object is really gone before the cache is
         // asked again.
         world().FlushDestroyed();
       }},
  };
  for (const Change& change : changes) {
    // Comparing with the count just before the change ties a missed or doubled search to that one
    // change.
    int before = finds;
    change.make();
    cache.Get(world(), find);
    EXPECT_EQ(finds, before + 1) << change.what;
  }
}

TEST_F(FieldReadTest, AFreshWorldNeverReadsWhatTheLastOneKept) {
  tr::LookupCache<int> cache;
  int finds = 0;
  auto find = [&finds] { return ++finds; };
  auto first = std::make_unique<tr::World>();
  cache.Get(*first, find);
  // The cache outlives the world it was filled from. The second world must cause a search of its
  // own, or the cache would hand out a result that belonged to the first.
  first.reset();
  tr::World second;
  cache.Get(second, find);
  EXPECT_EQ(finds, 2);
}

TEST_F(FieldReadTest, ReadsTheLoneInstanceAndFollowsItWhenReplaced) {
  tr::ScriptPath path = PathOf("ScriptLoner", "level");
  tr::FieldRead read(path);
  ASSERT_TRUE(read.Applies());
  // An empty world makes the read throw, and the same reader must still work once an instance
  // appears, so the failure may not be kept.
  EXPECT_THROW(read.Read(world()), tr::CheckFailure) << "none yet";
  ScriptLoner* first = Make<ScriptLoner>("first");
  first->level = 1;
  EXPECT_EQ(read.Read(world()).AsNumber(), 1);
  first->level = 4;
  EXPECT_EQ(read.Read(world()).AsNumber(), 4) << "the value is read each time, only the instance is kept";
  Make<ScriptLoner>("second")->level = 2;
  // The instance found earlier is still alive here, yet the read must fail, because a full resolve
  // would now find two candidates.
  EXPECT_THROW(read.Read(world()), tr::CheckFailure) << "two live loners";
  world().Destroy(&first->gameObject());
  world().FlushDestroyed();
  // With the first gone the second is the lone instance, so the value changes from 4 to 2.
  EXPECT_EQ(read.Read(world()).AsNumber(), 2);
}

TEST_F(FieldReadTest, FollowsTheClassWideReferenceWhenItNamesAnother) {
  tr::ScriptPath path = PathOf("ScriptTarget", "number");
  tr::FieldRead read(path);
  ScriptTarget* a = Make<ScriptTarget>("a");
  ScriptTarget* b = Make<ScriptTarget>("b");
  a->number = 1;
  b->number = 2;
  // Two live targets are no ambiguity here, since the class-wide reference picks one of them.
  ScriptTarget::instance = a;
  EXPECT_EQ(read.Read(world()).AsNumber(), 1);
  // A plain static assignment leaves the world untouched, so a reader relying on scene changes
  // alone would still return 1.
  ScriptTarget::instance = b;  // no change to the scene
  EXPECT_EQ(read.Read(world()).AsNumber(), 2);
}

TEST_F(FieldReadTest, LongerPathsAndPropertiesAreLeftToTheFullResolve) {
  // Two steps, a field and then a part of its value, are already one too many.
  tr::ScriptPath longer{"ScriptTarget", {tr::PathStep("offset"), tr::PathStep("x")}};
  tr::ScriptPath property = PathOf("ScriptTarget", "active");
  tr::ScriptPath unknown = PathOf("NoSuchClass", "number");
  EXPECT_FALSE(tr::FieldRead(longer).Applies());
  EXPECT_FALSE(tr::FieldRead(property).Applies());
  EXPECT_FALSE(tr::FieldRead(unknown).Applies());
}

}  // namespace
}  // namespace scripttest
