// Props a course's builder dresses the road with: a city lay-by whose parked
// car's door swings open (over the verge, short of the road) as the player
// nears and shuts two seconds later while the dashboard's parking ring fills,
// and lamps that show their point light's flashing on the lamp itself.
#include <gtest/gtest.h>

#include "content/level/CourseParking.h"
#include "content/level/LampGlow.h"
#include "content/level/ParkingBay.h"
#include "game/props/CarDoor.h"
#include "game/props/ParkingFiller.h"
#include "platform/core/World.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

constexpr float kRoadWidth = 12;

class LayByTest : public ::testing::Test {
 protected:
  LayByTest() {
    ring = scene.world().CreateObject("ParkingRing");
    fill = ring->AddComponent<tr::Image>();
    fill->type = tr::ImageType::Filled;
    ring->AddComponent<ParkingFiller>()->filler = fill;
    ring->SetActive(false);
    content::BuildParkingBay(scene.world(), *scene.world().CreateObject("Props"), kRoadWidth, ring);
    bay = scene.world().FindObjectOfType<content::ParkingBay>();
    car = scene.Box("Car", {0, 1, -20}, {1.8f, 0.8f, 4}, 1200);
    car->SetUseGravity(false);
  }
  void Pass() {
    car->Teleport({0, 1, -20}, tr::Quat::Identity());
    scene.Steps(2);
    car->Teleport({0, 1, 0}, tr::Quat::Identity());
    scene.Steps(2);
  }
  tr::Transform& Hinge() { return bay->door->transform(); }
  physics_test::Scene scene;
  tr::Object* ring = nullptr;
  tr::Image* fill = nullptr;
  content::ParkingBay* bay = nullptr;
  tr::Rigidbody* car = nullptr;
};

TEST_F(LayByTest, ThePlayerPassingSwingsTheDoorOutShortOfTheRoadAndFillsTheRing) {
  ASSERT_NE(bay, nullptr);
  ASSERT_NE(bay->door, nullptr);
  Pass();  // not the player: nothing
  EXPECT_FALSE(ring->activeSelf());
  EXPECT_NEAR(Hinge().localEulerAngles().y, 0, 0.1f);

  car->gameObject().tag = "Player";
  Pass();
  EXPECT_TRUE(ring->activeSelf());
  scene.Steps(55);  // the door has swung open over its second
  EXPECT_NEAR(Hinge().localEulerAngles().y, 290, 0.5f);
  float backEdge = Hinge().TransformPoint({0.08f, 0, -1.1f}).x;
  float carSide = Hinge().position().x;
  EXPECT_GT(backEdge, carSide + 0.9f) << "it swings out towards the road";
  EXPECT_LT(backEdge, -kRoadWidth * 0.5f) << "and stays off it";
  EXPECT_GT(fill->fillAmount(), 0.3f);
  scene.Steps(50);  // two seconds after the pass
  EXPECT_NEAR(Hinge().localEulerAngles().y, 0, 0.1f);

  Pass();  // again: the ring starts from empty
  EXPECT_LT(fill->fillAmount(), 0.05f);
  EXPECT_TRUE(ring->activeSelf());
}

TEST(LampGlowTest, TheLampGlowsWithAHaloWhileItsLightIsOnAndDimsWhenOff) {
  tr::Engine engine;
  tr::Object* lamp = engine.world().CreateObject("Lamp");
  tr::Object* glass = engine.world().CreateObject("LampMesh", lamp);
  auto* mesh = glass->AddComponent<tr::MeshRenderer>();
  auto* light = lamp->AddComponent<tr::Light>();
  light->type = tr::LightType::Point;
  light->intensity = 2;
  content::LampGlow& glow = content::AddLampGlow(engine.world(), *lamp, *light, {1, 0.1f, 0.1f, 1});
  engine.Frame(0.02);
  EXPECT_EQ(mesh->material, glow.lit);
  ASSERT_NE(glow.halo, nullptr);
  EXPECT_TRUE(glow.halo->activeSelf());
  EXPECT_TRUE(glow.lit->unlit) << "it shines whatever the sun";
  light->intensity = 1;
  engine.Frame(0.02);
  EXPECT_LT(glow.halo->transform.localScale().x, 3.0f) << "the halo shrinks with the light";
  light->intensity = 0;
  engine.Frame(0.02);
  EXPECT_EQ(mesh->material, glow.unlitGlass);
  EXPECT_FALSE(glow.halo->activeSelf());
  EXPECT_LT(glow.unlitGlass->color.r, glow.lit->color.r);
}

}  // namespace
