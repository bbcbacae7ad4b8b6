// Ball-and-socket joints: the force they report, breaking, and the chain
// builder's layout.
#include <gtest/gtest.h>

#include "platform/core/Trace.h"
#include "platform/physics/ChainBuilder.h"
#include "platform/physics/Joint.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

using physics_test::HookRecorder;
using physics_test::Scene;
using tr::Vec3;

// A 10 kg weight hanging from a world anchor 1 m above its centre.
class HangingWeightTest : public ::testing::Test {
 protected:
  // connectedBody stays unset, which ties the joint to the world instead of to another body. The
  // trace is shared, so it is cleared here to keep earlier events out of the break test, which
  // reads the last one.
  HangingWeightTest() {
    weight = scene.Box("Weight", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 10.0f);
    joint = weight->gameObject().AddComponent<tr::Joint>();
    joint->anchor = {0, 1, 0};
    joint->axis = {0, 1, 0};
    hooks = weight->gameObject().AddComponent<HookRecorder>();
    tr::Trace::Shared().Clear();
  }
  Scene scene;
  tr::Rigidbody* weight;
  tr::Joint* joint;
  HookRecorder* hooks;
};

TEST_F(HangingWeightTest, ReportsTheWeightItCarries) {
  scene.Steps(50);
  // 10 kg at 9.81 m/s² is 98.1 N; the 3 N margin allows for the solver's variation.
  EXPECT_NEAR(joint->currentForce(), 10 * 9.81f, 3.0f);
  EXPECT_NEAR(weight->transform().position().y, 5.0f, 0.01f);
  EXPECT_TRUE(hooks->events.empty());
}

TEST_F(HangingWeightTest, BreaksOnceOverloadedAndLeavesItsObject) {
  // The limit lies above the resting load of about 98 N, so the joint survives the first 20 steps,
  // and the added 2000 N then exceeds it within one step.
  joint->breakForce = 150;
  scene.Steps(20);
  EXPECT_EQ(weight->gameObject().GetComponent<tr::Joint>(), joint);
  weight->AddForce({0, -2000, 0});
  scene.Steps(1);
  EXPECT_EQ(hooks->Count("JointBreak"), 1);
  EXPECT_GT(hooks->breakForce, 150.0f);
  EXPECT_EQ(weight->gameObject().GetComponent<tr::Joint>(), nullptr) << "gone by the end of the frame";
  // Has to stop the test on failure, because back() on an empty list is undefined.
  ASSERT_FALSE(tr::Trace::Shared().Events().empty());
  EXPECT_EQ(tr::Trace::Shared().Events().back().kind, "joint-break");
  scene.Steps(25);
  // 25 steps are 0.5 s, enough to fall about 1.2 m from a height of 5.
  EXPECT_LT(weight->transform().position().y, 4.5f) << "falls free";
  EXPECT_EQ(hooks->Count("JointBreak"), 1);
}

class ChainTest : public ::testing::Test {
 protected:
  // The anchors stand 7 m apart along z and start as plain objects; Build gives them the kinematic
  // bodies that the first test looks for.
  ChainTest() {
    scene.Ground();
    left = scene.world().CreateObject("Left");
    right = scene.world().CreateObject("Right");
    root = scene.world().CreateObject("Chain");
    left->transform.SetPosition({0, 0.3f, 0});
    right->transform.SetPosition({0, 0.3f, 7});
  }
  Scene scene;
  tr::Object* left;
  tr::Object* right;
  tr::Object* root;
};

TEST_F(ChainTest, EveryDirectChildCarriesAJointAndTheAnchorsAreKinematic) {
  tr::ChainSettings settings;
  auto links = tr::ChainBuilder::Build(scene.world(), *root, *left, *right, settings);
  ASSERT_EQ(links.size(), 20u);
  ASSERT_EQ(root->children().size(), 20u);
  for (tr::Object* link : root->children()) {
    EXPECT_NE(link->GetComponent<tr::Joint>(), nullptr) << link->name;
    EXPECT_EQ(link->layer(), 8);
  }
  // Link counts from 1, and link 1 is the one joined to the left anchor.
  EXPECT_EQ(tr::ChainBuilder::Link(*root, 1)->GetComponent<tr::Joint>()->connectedBody, left->GetComponent<tr::Rigidbody>());
  EXPECT_TRUE(left->GetComponent<tr::Rigidbody>()->isKinematic());
  EXPECT_TRUE(right->GetComponent<tr::Rigidbody>()->isKinematic());
  EXPECT_FALSE(left->IsChildOf(*root));
  // 8 m of chain over a 7 m gap lies in an arc whose ends meet the anchors.
  scene.Steps(50);
  // A link is 0.4 m long along its local z, so 20 of them make the 8 m. The first link's -z end
  // meets the left anchor and the last link's +z end the right one.
  Vec3 firstEnd = links.front()->transform.TransformPoint({0, 0, -0.2f});
  Vec3 lastEnd = links.back()->transform.TransformPoint({0, 0, 0.2f});
  EXPECT_LT(tr::Distance(firstEnd, left->transform.position()), 0.05f);
  EXPECT_LT(tr::Distance(lastEnd, right->transform.position()), 0.05f);
}

TEST_F(ChainTest, BreakingLinkNCountsFromThePlayersEnd) {
  tr::ChainBuilder::Build(scene.world(), *root, *left, *right);
  scene.Steps(2);
  EXPECT_TRUE(tr::ChainBuilder::BreakLink(*root, 3));
  // A broken joint is off its object by the end of a frame, so one step has to pass before the
  // lookup.
  scene.Steps(1);
  EXPECT_EQ(tr::ChainBuilder::Link(*root, 3)->GetComponent<tr::Joint>(), nullptr);
  EXPECT_NE(tr::ChainBuilder::Link(*root, 2)->GetComponent<tr::Joint>(), nullptr);
  // Link 3 has no joint left to break and link 21 is past the end of the 20, so both calls return
  // false.
  EXPECT_FALSE(tr::ChainBuilder::BreakLink(*root, 3));
  EXPECT_FALSE(tr::ChainBuilder::BreakLink(*root, 21));
}

TEST_F(ChainTest, AnchorsCarriedByAMovingParentDragTheChainAlong) {
  tr::Object* carrier = scene.world().CreateObject("Carrier");
  left->SetParent(carrier);
  right->SetParent(carrier);
  // The chain's root is not parented to the carrier, so the links can follow only through their
  // joints.
  tr::ChainBuilder::Build(scene.world(), *root, *left, *right);
  for (int i = 0; i < 100; ++i) {
    carrier->transform.Translate({0.1f, 0, 0});  // 5 m/s sideways
    scene.Steps(1);
  }
  for (tr::Object* link : root->children()) {
    EXPECT_NE(link->GetComponent<tr::Joint>(), nullptr);
    // The anchors travel 100 x 0.1 = 10 m, so a link may trail them by up to 3 m.
    EXPECT_GT(link->transform.position().x, 7.0f) << link->name;
  }
}

}  // namespace
