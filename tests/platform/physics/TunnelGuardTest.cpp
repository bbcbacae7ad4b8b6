// A thin fast body (a chain link) never passes through the ground, and the
// swept test that stops it runs only in the steps that need it.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

constexpr tr::Vec3 kLinkSize{0.15f, 0.15f, 0.4f};

// Ground as the courses lay it: a triangle grid of 10 m cells, top at y = 0, from z = -100 on.
void Road(physics_test::Scene& scene) {
  tr::Object* road = scene.world().CreateObject("Road");
  road->transform.SetPosition({0, 0, -100});
  road->AddComponent<tr::MeshCollider>()->SetFlatGrid(20, 60, 10);
}

// Below the surface by more than half its thickness: nothing pushes it back up.
bool Through(const tr::Rigidbody& link) { return link.gameObject().transform.position().y < -kLinkSize.y * 0.5f; }

struct Throw {
  std::string name;
  float height;     // of the link's centre above the ground, m
  tr::Vec3 velocity;  // m/s
};

void PrintTo(const Throw& t, std::ostream* out) { *out << t.name; }

class TunnelGuardTest : public ::testing::TestWithParam<Throw> {};

TEST_P(TunnelGuardTest, AThinLinkThrownAtTheGroundStaysAboveIt) {
  physics_test::Scene scene;
  Road(scene);
  tr::Rigidbody* link = scene.Box("Link", {0, GetParam().height, 0}, kLinkSize, 2);
  link->SetVelocity(GetParam().velocity);
  bool swept = false;
  for (int step = 0; step < 100; ++step) {
    scene.Steps(1);
    swept = swept || link->sweeping();
    ASSERT_FALSE(Through(*link)) << "through the ground at step " << step;
  }
  EXPECT_GT(link->gameObject().transform.position().y, 0.0f) << "it ends on top";
  EXPECT_TRUE(swept) << "a fall this fast needs the swept test";
}

INSTANTIATE_TEST_SUITE_P(Throws, TunnelGuardTest,
                         ::testing::Values(Throw{"StraightDown", 3, {0, -40, 0}},
                                           Throw{"DownAtChainSpeed", 2, {0, -25, 42}},
                                           Throw{"SidewaysAndDown", 1, {30, -12, 0}},
                                           Throw{"OffAJump", 4, {0, 6, 42}}),
                         [](const auto& param) { return param.param.name; });

TEST(TunnelGuardSlideTest, ALinkSlidingAlongTheGroundAtSpeedNeedsNoSweep) {
  physics_test::Scene scene;
  Road(scene);
  tr::Rigidbody* link = scene.Box("Link", {0, kLinkSize.y * 0.5f + 0.005f, 0}, kLinkSize, 2);
  link->gameObject().GetComponent<tr::BoxCollider>()->friction = 0;  // as the chain's links
  link->SetVelocity({0, 0, 42});
  scene.Steps(10);  // settles on the ground
  int sweeps = 0;
  for (int step = 0; step < 50; ++step) {
    scene.Steps(1);
    sweeps += link->sweeping();
    ASSERT_FALSE(Through(*link));
  }
  EXPECT_GT(link->gameObject().transform.position().y, 0.0f);
  EXPECT_EQ(sweeps, 0);
  EXPECT_GT(link->velocity().z, 30.0f) << "it kept sliding";
}

// A link swinging high above the ground (a chain hanging between two bumpers)
// moves fast across it without being near it: no sweep until the ground is
// within reach of a step, and then it still stops on top.
TEST(TunnelGuardAirTest, ALinkFallingFarAboveTheGroundSweepsOnlyNearIt) {
  physics_test::Scene scene;
  Road(scene);
  tr::Rigidbody* link = scene.Box("Link", {0, 12, 0}, kLinkSize, 2);
  link->SetVelocity({0, -3, 20});
  int farSweeps = 0;
  bool swept = false;
  for (int step = 0; step < 150; ++step) {
    scene.Steps(1);
    bool far = link->gameObject().transform.position().y > 3;
    farSweeps += far && link->sweeping();
    swept = swept || link->sweeping();
    ASSERT_FALSE(Through(*link)) << "through the ground at step " << step;
  }
  EXPECT_EQ(farSweeps, 0);
  EXPECT_TRUE(swept) << "it came down fast enough to need the sweep near the ground";
  EXPECT_GT(link->gameObject().transform.position().y, 0.0f);
}

}  // namespace
