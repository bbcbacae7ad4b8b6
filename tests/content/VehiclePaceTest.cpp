// Every garage vehicle, one by one: on the flat it reaches the top speed it
// is tuned for, and on level 35, chained to the 150 km/h AI, it keeps pace
// all the way to the finish with the chain whole.
#include <gtest/gtest.h>

#include "content/VehicleCatalog.h"
#include "content/level/CourseCheck.h"
#include "content/level/VehicleFleet.h"
#include "game/level/GameManager.h"
#include "game/menus/Upgrade.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/VehicleTestKit.h"

namespace {

constexpr int kLastLevel = 35;

class VehiclePaceTest : public ::testing::TestWithParam<int> {};

TEST_P(VehiclePaceTest, ReachesItsTopSpeedOnTheFlat) {
  int index = GetParam();
  const content::VehicleEntry& entry = content::VehicleCatalog()[index];
  physics_test::VehicleScene scene;
  scene.Road(2500, 20);
  std::vector<tr::Object*> holders = content::BuildPlayerFleet(scene.world(), *scene.world().CreateObject("Vehicles"));
  holders[index]->transform.SetPosition({0, 0.5f, 0});
  holders[index]->SetActive(true);
  auto* car = holders[index]->Child(0)->GetComponent<tr::VehicleController>();
  car->input.throttle = 1;
  float fastest = 0;
  scene.RunUntil(60, [&] {
    fastest = std::max(fastest, car->speed);
    return fastest >= entry.topSpeedKmh * 0.97f;
  });
  EXPECT_GE(fastest, entry.topSpeedKmh * 0.97f) << Upgrade::vehicleName[index];
  EXPECT_GE(fastest, GameManager::AiTopSpeed(false, kLastLevel))
      << Upgrade::vehicleName[index] << " cannot match the fastest chained AI";
}

TEST_P(VehiclePaceTest, KeepsPaceWithTheFastestAiToTheEndOfTheLastLevel) {
  int index = GetParam();
  ASSERT_EQ(GameManager::AiTopSpeed(false, kLastLevel), 150);
  content::CourseCheckResult result = content::CheckCourse(kLastLevel, false, 1, index);
  EXPECT_EQ(result.outcome, "complete") << Upgrade::vehicleName[index] << " at " << result.endMetres << " m";
  EXPECT_TRUE(result.chainHeld) << Upgrade::vehicleName[index];
  EXPECT_GT(result.timeLeft, 0) << Upgrade::vehicleName[index];
}

INSTANTIATE_TEST_SUITE_P(Garage, VehiclePaceTest, ::testing::Range(0, content::kVehicleCount));

}  // namespace
