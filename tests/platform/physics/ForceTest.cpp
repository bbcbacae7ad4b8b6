// Force modes, explosion force and refused values, measured as the change of
// velocity over one fixed step with gravity off.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

using physics_test::Scene;
using tr::ForceMode;
using tr::Vec3;

// Pushes a 4 kg, 1 m cube, advances the simulation and compares the velocity with a value worked
// out from the formula. A force shows in the velocity after the next step, so each check comes
// after a call to Steps. Gravity and angular drag are off in the fixture, which leaves the push as
// the sole cause of a change. The floor test uses its own scene with gravity on, because its body
// has to fall.
class ForceTest : public ::testing::Test {
 protected:
  ForceTest() {
    scene.physics.SetGravity({0, 0, 0});
    body = scene.Box("Body", {0, 5, 0}, {1, 1, 1}, 4.0f);
    body->SetAngularDrag(0);
    scene.Steps(1);
  }
  void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
  Scene scene;
  tr::Rigidbody* body;
};

TEST_F(ForceTest, EachModeChangesVelocityByItsFormula) {
  // Both must match the setup: dt is the frame time in Scene::Steps and m the fixture's mass. For
  // 10 units the expected speeds are 0.05 (Force), 0.2 (Acceleration), 2.5 (Impulse) and 10 m/s
  // (VelocityChange).
  const float dt = 0.02f, m = 4.0f;
  struct Case {
    ForceMode mode;
    float dvPerUnit;
  } cases[] = {{ForceMode::Force, dt / m}, {ForceMode::Acceleration, dt}, {ForceMode::Impulse, 1 / m},
               {ForceMode::VelocityChange, 1}};
  for (const Case& c : cases) {
    body->SetVelocity({});
    body->AddForce({0, 0, 10}, c.mode);
    scene.Steps(1);
    ExpectNear(body->velocity(), {0, 0, 10 * c.dvPerUnit});
    scene.Steps(1);  // forces last one step only
    ExpectNear(body->velocity(), {0, 0, 10 * c.dvPerUnit});
  }
}

TEST_F(ForceTest, TorqueAccelerationIgnoresInertiaAndForceModeUsesIt) {
  body->AddTorque({0, 3, 0}, ForceMode::Acceleration);
  scene.Steps(1);
  ExpectNear(body->angularVelocity(), {0, 3 * 0.02f, 0});
  // Clears the 0.06 rad/s left by the first torque, which would otherwise add to the second
  // result.
  body->SetAngularVelocity({});
  // A 1 m cube of 4 kg: I = m (1 + 1) / 12.
  float inertia = 4.0f * 2.0f / 12.0f;
  body->AddTorque({0, 3, 0}, ForceMode::Force);
  scene.Steps(1);
  // The inertia is about 0.667, so the same 3 units now give 0.09 rad/s instead of 0.06.
  ExpectNear(body->angularVelocity(), {0, 3 * 0.02f / inertia, 0}, 1e-3f);
}

TEST_F(ForceTest, ExplosionFollowsFalloffAndUpwardModifier) {
  // Closest surface point of the cube to the centre, distance to it, expected push.
  struct Case {
    Vec3 centre;
    float radius, upwards;
    Vec3 surface;
  } cases[] = {
      {{0, 5, -3}, 10, 0, {0, 5, -0.5f}},     // behind: pushed forward, 2.5 m from the face
      {{2, 5, 0}, 4, 1, {0.5f, 5, 0}},        // right side, upward modifier tilts the push up
      {{0, 8, 0}, 0, 0, {0, 5.5f, 0}},        // radius 0: full force at any range
  };
  for (const Case& c : cases) {
    // The expected velocity has no share from the previous case, so the check relies on Teleport
    // leaving the body at rest.
    body->Teleport({0, 5, 0}, tr::Quat::Identity());
    scene.Steps(1);
    body->AddExplosionForce(100, c.centre, c.radius, c.upwards, ForceMode::Impulse);
    scene.Steps(1);
    float d = tr::Distance(c.surface, c.centre);
    // First case: 2.5 m of a 10 m radius leaves 75 of the 100, which is 18.75 m/s for 4 kg. Radius
    // 0 must skip the division.
    float magnitude = c.radius > 0 ? 100 * (1 - d / c.radius) : 100;
    // The upward modifier lowers the centre for the direction alone; the falloff keeps the true
    // distance. In the second case the push runs from {2, 4, 0} to {0.5, 5, 0}, so along {-1.5, 1,
    // 0}.
    Vec3 direction = (c.surface - (c.centre - Vec3{0, c.upwards, 0})).Normalized();
    ExpectNear(body->velocity(), direction * (magnitude / 4.0f), 1e-3f);
  }
}

TEST_F(ForceTest, ExplosionOutOfRangeDoesNothingAndInsideUsesTheCentreOfMass) {
  // The nearest face is 19.5 m from this centre, beyond the 10 m radius.
  body->AddExplosionForce(100, {0, 5, -20}, 10, 0, ForceMode::Impulse);
  scene.Steps(1);
  ExpectNear(body->velocity(), {});
  body->AddExplosionForce(100, {0, 5.2f, 0}, 10, 0, ForceMode::Impulse);
  scene.Steps(1);
  // From inside, the push runs from the centre to the centre of mass: straight down, full falloff of 0.2 m.
  ExpectNear(body->velocity(), Vec3{0, -1, 0} * (100 * (1 - 0.2f / 10) / 4.0f), 1e-3f);
}

TEST_F(ForceTest, NonFiniteValuesAreRefusedWithALogLine) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // A non-zero start shows that the refused calls keep the old velocity instead of resetting it.
  body->SetVelocity({1, 0, 0});
  ::testing::internal::CaptureStderr();
  body->AddForce({nan, 0, 0}, ForceMode::Impulse);
  body->AddTorque({0, inf, 0});
  body->SetVelocity({0, nan, 0});
  body->SetAngularVelocity({inf, 0, 0});
  body->Teleport({0, inf, 0}, tr::Quat::Identity());
  body->AddExplosionForce(nan, {}, 1);
  body->transform().SetPosition({nan, 0, 0});
  scene.Steps(2);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("refused a non-finite force"), std::string::npos) << log;
  EXPECT_NE(log.find("refused a non-finite velocity"), std::string::npos) << log;
  EXPECT_NE(log.find("refused a non-finite position"), std::string::npos) << log;
  ExpectNear(body->velocity(), {1, 0, 0});
  ExpectNear(body->angularVelocity(), {});
  EXPECT_TRUE(std::isfinite(body->position().x));
}

TEST(FloorTest, ABodyFallingBelowTheFloorFreezesAndIsReportedOnce) {
  Scene scene;
  scene.physics.SetFloorY(-5);
  tr::Rigidbody* body = scene.Box("Lost", {0, 0, 0});
  ::testing::internal::CaptureStderr();
  // 1.6 s of free fall would cover about 12.6 m, so ending above -6 proves the freeze. The body
  // crosses -5 at roughly 9.9 m/s, or 0.2 m per step, well within the 1 m band.
  scene.Steps(80);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(body->frozen());
  float y = body->transform().position().y;
  EXPECT_LT(y, -5.0f);
  EXPECT_GT(y, -6.0f);
  size_t first = log.find("fell below the floor");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("fell below the floor", first + 1), std::string::npos);
  body->Teleport({0, 3, 0}, tr::Quat::Identity());
  scene.Steps(1);
  EXPECT_FALSE(body->frozen());
  // Being below 3 again shows that gravity acts on the body once Teleport has thawed it.
  EXPECT_LT(body->transform().position().y, 3.0f);
}

}  // namespace
