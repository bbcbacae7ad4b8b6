// The chase camera sits behind and above its target, turns with it smoothly,
// and jumps straight behind a new target.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/vehicle/ChaseCamera.h"

namespace {

TEST(ChaseCameraTest, FollowsFromBehindAndSnapsToANewTarget) {
  tr::Engine engine;
  tr::Object* car = engine.world().CreateObject("Car");
  tr::Object* other = engine.world().CreateObject("Other");
  other->transform.SetPosition({50, 0, 0});
  auto* camera = engine.world().CreateObject("Camera")->AddComponent<tr::ChaseCamera>();
  camera->SetTarget(car);
  engine.Frame(0.02);
  tr::Vec3 at = camera->transform().position();
  EXPECT_NEAR(at.z, -camera->distance, 1e-4f);
  EXPECT_NEAR(at.y, camera->height, 1e-4f);
  EXPECT_GT(camera->transform().forward().z, 0.9f);
  car->transform.SetEulerAngles({0, 90, 0});  // now facing +x: the camera swings round over time
  engine.Frame(0.02);
  EXPECT_GT(camera->transform().position().z, -camera->distance);
  EXPECT_GT(camera->transform().position().x, -camera->distance);
  for (int i = 0; i < 200; ++i) engine.Frame(0.02);
  EXPECT_NEAR(camera->transform().position().x, -camera->distance, 0.01f);
  camera->SetTarget(other);
  engine.Frame(0.02);
  EXPECT_NEAR(camera->transform().position().x, 50.0f, 1e-3f);
}

// At speed the eased camera would trail by speed over smoothing: held to its
// most lag, the car stays as near as at a crawl.
TEST(ChaseCameraTest, TrailsAFastTargetByNoMoreThanItsMostLag) {
  tr::Engine engine;
  tr::Object* car = engine.world().CreateObject("Car");
  auto* camera = engine.world().CreateObject("Camera")->AddComponent<tr::ChaseCamera>();
  camera->SetTarget(car);
  struct Case {
    float metresPerSecond;
    float trail;  // expected, beyond the set distance
  };
  const Case cases[] = {{5, 5.0f / 6.0f}, {42, 2.5f}};  // 18 and 150 km/h; smoothing 6 per second
  for (const Case& c : cases) {
    camera->SetTarget(car);
    for (int i = 0; i < 300; ++i) {
      car->transform.SetPosition(car->transform.position() + tr::Vec3{0, 0, c.metresPerSecond / 60.0f});
      engine.Frame(1.0 / 60.0);
    }
    float behind = car->transform.position().z - camera->transform().position().z - camera->distance;
    EXPECT_NEAR(behind, c.trail, 0.1f) << c.metresPerSecond << " m/s";
  }
}

}  // namespace
