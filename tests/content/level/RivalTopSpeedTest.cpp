// Every AI vehicle of the fleet, with the level's tuning, reaches the top
// speed a level gives it on a long straight, within 3 %, and holds it there.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/level/VehicleFleet.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/CoursePath.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/VehicleTestKit.h"

namespace {

constexpr float kTolerance = 0.03f;

// The parameter is the top speed in km/h.
class RivalTopSpeedTest : public ::testing::TestWithParam<float> {};

TEST_P(RivalTopSpeedTest, EveryAiVehicleReachesAndHoldsTheLevelsTopSpeedOnAStraight) {
  float top = GetParam();
  physics_test::VehicleScene scene;
  scene.Road(6000);
  tr::Object* holder = scene.world().CreateObject("Rivals");
  std::vector<tr::Object*> rivals = content::BuildRivalFleet(scene.world(), *holder);
  for (tr::Object* rival : rivals) {
    // The rivals share one road and one starting point, so only the one under test is active.
    for (tr::Object* other : rivals) other->SetActive(other == rival);
    rival->transform.SetPosition({0, 1, 0});
    auto* driver = rival->GetComponent<tr::AIVehicleController>();
    auto* car = rival->GetComponent<tr::VehicleController>();
    // The path stops 100 short of the length asked of the road. Even at 150 km/h, 50 seconds of
    // driving cover only about 2,083 m of it.
    std::vector<tr::Vec3> line{{0, 0, 0}, {0, 0, 5900}};
    driver->SetPath(std::make_shared<const tr::CoursePath>(line));
    driver->maxSpeed = top;
    scene.Steps(1);
    driver->driveGate = nullptr;  // the player has driven off
    // The run-up goes unmeasured; otherwise the speeds while accelerating would set the slowest
    // value.
    scene.Steps(50 * 40);
    float slowest = 1e9f, fastest = 0;
    // Keeping the extremes of 500 single steps, not an average, lets one dip or overshoot fail the
    // test. At 40 km/h the speed must stay between 38.8 and 41.2.
    for (int step = 0; step < 50 * 10; ++step) {
      scene.Steps(1);
      slowest = std::min(slowest, car->speed);
      fastest = std::max(fastest, car->speed);
    }
    EXPECT_GT(slowest, top * (1 - kTolerance)) << rival->name << " at " << top;
    EXPECT_LT(fastest, top * (1 + kTolerance)) << rival->name << " at " << top;
    rival->SetActive(false);
  }
}

// The cast gives names such as At40; a float's text would bring in a decimal point, which
// GoogleTest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(TopSpeeds, RivalTopSpeedTest, ::testing::Values(40.0f, 85.0f, 120.0f, 150.0f),
                         [](const auto& test) { return "At" + std::to_string(static_cast<int>(test.param)); });

}  // namespace
