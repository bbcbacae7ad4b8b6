// The vehicle on its wheels: it rests without creeping, pulls away and
// shifts, steers the way the input says, backs up on a held brake and stops
// dead on a repair reset.
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "tests/platform/vehicle/VehicleTestKit.h"

namespace {

using physics_test::VehicleScene;
using tr::Vec3;

// GoogleTest builds a new fixture for each test, so no speed, gear or held input carries over. The
// car starts at y = 1 above a road whose top is y = 0, which is why the tests first step the scene
// to let it drop onto its wheels.
class VehicleTest : public ::testing::Test {
 protected:
  VehicleTest() {
    scene.Road(600);
    car = scene.Car("Car", {0, 1.0f, 0});
  }
  tr::Rigidbody& body() { return *car->gameObject().GetComponent<tr::Rigidbody>(); }
  VehicleScene scene;
  tr::VehicleController* car;
};

TEST_F(VehicleTest, AtRestOnFlatGroundItDoesNotCreep) {
  scene.Steps(100);
  EXPECT_EQ(car->WheelsOnGround(), 4);
  Vec3 settled = car->transform().position();
  EXPECT_GT(settled.y, 0.3f) << "stands on its wheels, not its chassis";
  scene.Steps(500);
  Vec3 later = car->transform().position();
  // Height is zeroed on both sides, so only sliding counts: at most 1 cm over 500 frames of 0.02
  // s, ten seconds.
  EXPECT_LT(tr::Distance(Vec3{settled.x, 0, settled.z}, Vec3{later.x, 0, later.z}), 0.01f);
  EXPECT_LT(std::fabs(car->speed), 0.1f);
}

TEST_F(VehicleTest, FullThrottlePullsAwayAndShiftsUp) {
  scene.Steps(50);
  car->input.throttle = 1;
  scene.Steps(300);
  EXPECT_GT(car->speed, 80.0f);
  EXPECT_GE(car->gear(), 3);
  EXPECT_NEAR(car->transform().position().x, 0.0f, 0.5f) << "runs straight";
  // A forward z above 0.99 allows about 8 degrees of turn away from +z.
  EXPECT_GT(car->transform().forward().z, 0.99f);
}

TEST_F(VehicleTest, SteeringRightTurnsTowardsPlusX) {
  scene.Steps(50);
  car->input.throttle = 0.5f;
  // Two seconds of half throttle get the car rolling before the wheel is turned.
  scene.Steps(100);
  car->input.steer = 1;
  scene.Steps(50);
  EXPECT_GT(car->transform().position().x, 0.5f);
  EXPECT_GT(car->transform().forward().x, 0.2f);
}

TEST_F(VehicleTest, HeldBrakeAtAStandstillBacksUp) {
  scene.Steps(50);
  car->input.brake = 1;
  scene.Steps(150);
  // Speed is signed and reverse is gear -1, so backing up must show in both.
  EXPECT_EQ(car->gear(), -1);
  EXPECT_LT(car->speed, -5.0f);
  car->input.brake = 0;
  car->input.throttle = 1;
  scene.Steps(150);
  EXPECT_GE(car->gear(), 1);
  EXPECT_GT(car->speed, 5.0f);
}

TEST_F(VehicleTest, CanControlOffIgnoresTheInput) {
  scene.Steps(50);
  car->canControl = false;
  car->input.throttle = 1;
  scene.Steps(100);
  EXPECT_LT(std::fabs(car->speed), 0.5f);
  EXPECT_EQ(car->throttleInput, 0.0f);
}

// The continue sequence: repair, zero velocity, gravity off, pose set, speed 0,
// kinematic; 0.2 s later dynamic again with gravity.
TEST_F(VehicleTest, RepairAndKinematicResetPutTheBodyExactlyOnThePose) {
  scene.Steps(50);
  car->input.throttle = 1;
  // Three seconds under throttle leave real velocity and a held input for the reset to clear.
  scene.Steps(150);
  const Vec3 pose{3, 2, 40};
  const tr::Quat turn = tr::Quat::Euler(0, 30, 0);
  car->Repair();
  body().SetVelocity({});
  body().SetAngularVelocity({});
  body().SetUseGravity(false);
  car->transform().SetPositionAndRotation(pose, turn);
  car->SetSpeed(0);
  body().SetKinematic(true);
  // Ten frames of 0.02 s make the 0.2 s kinematic hold. Physics does not move a kinematic body, so
  // the positions can be compared exactly.
  scene.Steps(10);
  EXPECT_EQ(car->transform().position(), pose);
  EXPECT_EQ(body().position(), pose);
  EXPECT_LT(tr::Angle(body().rotation(), turn), 1e-3f);
  EXPECT_EQ(body().velocity(), Vec3{});
  EXPECT_EQ(car->input.throttle, 0.0f) << "the repair drops held input";
  body().SetUseGravity(true);
  body().SetKinematic(false);
  // Checked before the next step, so velocity from before the reset cannot come back unnoticed
  // when the body turns dynamic.
  EXPECT_EQ(body().velocity(), Vec3{});
  scene.Steps(100);
  // With the car turned 30 degrees, leftover forward speed would shift both x and z. Height is
  // left out because the car drops from y = 2.
  EXPECT_NEAR(car->transform().position().x, 3.0f, 0.05f);
  EXPECT_NEAR(car->transform().position().z, 40.0f, 0.05f);
  EXPECT_EQ(car->WheelsOnGround(), 4);
}

}  // namespace
