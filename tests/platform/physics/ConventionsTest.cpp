// The engine's left-handed, Y-up, Z-forward frame survives the trip through
// the simulation: directions, torques and Euler read-backs mean what game
// code expects.
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

using physics_test::Scene;
using tr::Vec3;

// Gives one floating box a spin, a pose or a velocity, steps the simulation, and reads pose and
// velocity back. The fixture turns gravity and angular drag off, so nothing but the test's own
// input moves the body. The gravity test builds a scene of its own and leaves gravity at its
// default.
class ConventionsTest : public ::testing::Test {
 protected:
  ConventionsTest() {
    scene.physics.SetGravity({0, 0, 0});
    body = scene.Box("Body", {0, 10, 0});
    body->SetAngularDrag(0);
  }
  Scene scene;
  tr::Rigidbody* body;
};

TEST_F(ConventionsTest, TorqueAboutRightPitchesNoseDownAndEulerXGrows) {
  scene.Steps(1);
  body->AddTorque({1, 0, 0}, tr::ForceMode::VelocityChange);
  scene.Steps(5);
  Vec3 euler = body->transform().eulerAngles();
  // 1 rad/s over 5 steps of 0.02 s is 0.1 rad, about 5.7 degrees. A turn the other way would read
  // near 354 and fail the upper bound.
  EXPECT_GT(euler.x, 1.0f);
  EXPECT_LT(euler.x, 90.0f);
  EXPECT_LT(body->transform().forward().y, 0.0f) << "positive x pitches the nose down";
  EXPECT_NEAR(body->angularVelocity().x, 1.0f, 1e-4f);
}

TEST_F(ConventionsTest, PitchReadBackWrapsIntoZeroTo360) {
  struct Case {
    float pitch;
    float reads;
  } cases[] = {{4.0f, 4.0f}, {-4.0f, 356.0f}};
  for (const Case& c : cases) {
    body->Teleport({0, 10, 0}, tr::Quat::Euler(c.pitch, 0, 0));
    scene.Steps(2);
    EXPECT_NEAR(body->transform().eulerAngles().x, c.reads, 0.01f) << "pitch " << c.pitch;
  }
}

TEST_F(ConventionsTest, LinearMotionAndTurnsKeepTheirDirection) {
  scene.Steps(1);
  body->SetVelocity({0, 0, 2});
  body->SetAngularVelocity({0, 1, 0});
  scene.Steps(10);
  EXPECT_NEAR(body->transform().position().z, 0.4f, 1e-3f);
  // Yaw by a positive angle turns forward towards +x, as Quat::Euler(0, y, 0) does.
  EXPECT_GT(body->transform().forward().x, 0.1f);
  // 10 steps of 0.02 s at 1 rad/s give 0.2 rad, about 11.5 degrees.
  EXPECT_NEAR(body->transform().eulerAngles().y, 0.2f * tr::kRadToDeg, 0.05f);
}

TEST(GravityTest, PullsDownAndCanBeSwitchedOffPerBody) {
  Scene scene;
  tr::Rigidbody* falling = scene.Box("Falling", {0, 10, 0});
  tr::Rigidbody* floating = scene.Box("Floating", {5, 10, 0});
  floating->SetUseGravity(false);
  scene.Steps(50);
  EXPECT_NEAR(falling->velocity().y, -9.81f, 0.05f);
  // 50 steps make 1 s. Integrating step by step with the velocity updated first falls about 0.1 m
  // further than the exact formula, which the tolerance allows.
  EXPECT_NEAR(falling->transform().position().y, 10.0f - 0.5f * 9.81f, 0.15f);
  EXPECT_EQ(floating->transform().position().y, 10.0f);
}

}  // namespace
