// The vehicles of the level scene: 30 player holders in garage order whose
// first child is the drivable body, each of them fast enough to keep pace
// with the quickest AI, and AI vehicles whose chain holder sits exactly where
// the level puts the chain's right anchor.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "content/VehicleCatalog.h"
#include "content/level/CourseStart.h"
#include "content/level/VehicleFleet.h"
#include "game/level/AiManager.h"
#include "game/menus/Upgrade.h"
#include "game/level/PlayerManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/platform/vehicle/VehicleTestKit.h"

namespace {

class FleetTest : public ::testing::Test {
 protected:
  FleetTest() {
    parent = engine.world().CreateObject("Vehicles");
    players = content::BuildPlayerFleet(engine.world(), *parent);
    rivals = content::BuildRivalFleet(engine.world(), *parent);
  }
  tr::Engine engine;
  tr::Object* parent = nullptr;
  std::vector<tr::Object*> players;
  std::vector<tr::Object*> rivals;
};

TEST_F(FleetTest, PlayerHoldersFollowTheGarageWithTheirBodyFirst) {
  ASSERT_EQ(players.size(), static_cast<size_t>(content::kVehicleCount));
  std::set<std::tuple<float, float, float, float>> shapes;
  std::set<std::tuple<float, float, float>> colours;
  for (int i = 0; i < content::kVehicleCount; ++i) {
    tr::Object* holder = players[i];
    EXPECT_FALSE(holder->activeSelf()) << i;
    tr::Object* body = holder->Child(0);
    ASSERT_NE(body, nullptr) << i;
    EXPECT_EQ(body->tag, "Player") << i;
    EXPECT_EQ(body->layer(), content::kVehicleLayer) << i;
    EXPECT_NE(body->GetComponent<tr::VehicleController>(), nullptr) << i;
    EXPECT_NE(body->GetComponent<PlayerManager>(), nullptr) << i;
    const content::VehicleEntry& entry = content::VehicleCatalog()[i];
    EXPECT_EQ(body->GetComponent<tr::Rigidbody>()->mass(), entry.mass) << i;
    // The holder's origin is the chain's left anchor: just ahead of the front bumper.
    EXPECT_NEAR(-body->transform.localPosition().z - entry.bodySize.z * 0.5f, content::kBumperClearance, 1e-4f) << i;
    shapes.insert({entry.bodySize.x, entry.bodySize.y, entry.bodySize.z, entry.mass});
    colours.insert({entry.color.r, entry.color.g, entry.color.b});
  }
  EXPECT_EQ(shapes.size(), players.size()) << "every vehicle has its own dimensions and mass";
  EXPECT_EQ(colours.size(), players.size()) << "and its own colour";
}

TEST_F(FleetTest, AiVehiclesCarryTheirDriverAndHoldTheChainAtTheRightAnchor) {
  ASSERT_GE(rivals.size(), 5u);
  // Every car has the same engine: its pull (drive force per kilogram) goes as 1 / (wheel radius x mass).
  auto pull = [](const tr::Object& body) {
    return 1 / (body.GetComponent<tr::VehicleController>()->tuning.wheelRadius * body.GetComponent<tr::Rigidbody>()->mass());
  };
  float strongestRival = 0, weakestPlayer = 1e9f;
  for (tr::Object* holder : players) weakestPlayer = std::min(weakestPlayer, pull(*holder->Child(0)));
  for (tr::Object* ai : rivals) {
    EXPECT_FALSE(ai->activeSelf()) << ai->name;
    EXPECT_EQ(ai->layer(), content::kVehicleLayer) << ai->name;
    EXPECT_NE(ai->GetComponent<tr::AIVehicleController>(), nullptr) << ai->name;
    auto* manager = ai->GetComponent<AiManager>();
    ASSERT_NE(manager, nullptr) << ai->name;
    ASSERT_NE(manager->chainHolder, nullptr) << ai->name;
    // Placed as the level places it, the holder lands on the anchor: the anchor does not jump a second later.
    ai->transform.SetPosition(content::kRightAnchor + manager->chainAttachPos);
    EXPECT_LT(tr::Distance(manager->chainHolder->transform.position(), content::kRightAnchor), 1e-4f) << ai->name;
    strongestRival = std::max(strongestRival, pull(*ai));
  }
  EXPECT_LE(strongestRival * 1.4f, weakestPlayer)
      << "any player's car must out-pull the AI by two fifths to stay with it as it pulls away";
}

// Any vehicle can keep pace with a 150 km/h AI and overtake a 120 km/h rival.
TEST(FleetSpeedTest, EveryPlayerVehicleReaches160OnTheFlat) {
  for (int i = 0; i < content::kVehicleCount; ++i) {
    physics_test::VehicleScene scene;
    scene.Road(1500, 20);
    std::vector<tr::Object*> holders = content::BuildPlayerFleet(scene.world(), *scene.world().CreateObject("Vehicles"));
    holders[i]->transform.SetPosition({0, 0.5f, 0});
    holders[i]->SetActive(true);
    auto* car = holders[i]->Child(0)->GetComponent<tr::VehicleController>();
    car->input.throttle = 1;
    EXPECT_TRUE(scene.RunUntil(45, [&] { return car->speed >= 160; }))
        << Upgrade::vehicleName[i] << " reached only " << car->speed << " km/h";
  }
}

}  // namespace
