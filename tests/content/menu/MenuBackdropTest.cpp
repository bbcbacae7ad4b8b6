// The menu's background drive: the AI drives the menu vehicle down the road
// and each spawn trigger it passes moves the section behind it ahead.
#include <gtest/gtest.h>

#include "content/menu/MenuBackdrop.h"
#include "game/menus/MenuCar.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using content::menu::kSectionLength;

TEST(MenuCar, OnlyTheTwoSpawnersMoveSections) {
  tr::Engine engine;
  tr::World& world = engine.world();
  auto* car = world.CreateObject("Car")->AddComponent<MenuCar>();
  car->environmentSet_1 = world.CreateObject("Set1");
  car->environmentSet_2 = world.CreateObject("Set2");
  car->enviOneSpawnPoint = world.CreateObject("One");
  car->enviTwoSpawnPoint = world.CreateObject("Two");
  car->enviOneSpawnPoint->transform.SetPosition({0, 0, 100});
  car->enviTwoSpawnPoint->transform.SetPosition({0, 0, 200});
  auto trigger = [&](const char* name) { return world.CreateObject(name)->AddComponent<tr::BoxCollider>(); };
  car->OnTriggerEnter(*trigger("Checkpoint"));
  EXPECT_EQ(car->environmentSet_1->transform.position(), tr::Vec3{});
  EXPECT_EQ(car->environmentSet_2->transform.position(), tr::Vec3{});
  car->OnTriggerEnter(*trigger("ThemeTwoSpawner"));
  EXPECT_EQ(car->environmentSet_2->transform.position(), (tr::Vec3{0, 0, 200}));
  EXPECT_EQ(car->environmentSet_1->transform.position(), tr::Vec3{});
  car->OnTriggerEnter(*trigger("ThemeOneSpawner"));
  EXPECT_EQ(car->environmentSet_1->transform.position(), (tr::Vec3{0, 0, 100}));
}

TEST(MenuBackdrop, SectionsLeapfrogAheadOfTheDrive) {
  tr::Engine engine;
  tr::PhysicsWorld physics(engine);
  engine.world().BeginBuild();
  content::menu::BuildMenuBackdrop(engine.world());
  engine.world().EndBuild();
  MenuCar* car = engine.world().FindObjectOfType<MenuCar>();
  ASSERT_NE(car, nullptr);
  tr::Object* first = car->environmentSet_1;
  // The first section moves once the car is halfway along the second one.
  for (int step = 0; step < 3000 && first->transform.position().z < 1; ++step) engine.Frame(0.02);
  EXPECT_FLOAT_EQ(first->transform.position().z, 2 * kSectionLength);
  EXPECT_GT(car->transform().position().z, 1.5f * kSectionLength - 5);  // its nose reached the trigger
  EXPECT_LT(car->transform().position().z, 2 * kSectionLength);
  EXPECT_GT(car->transform().position().y, 0);  // still on the road
  EXPECT_FLOAT_EQ(car->environmentSet_2->transform.position().z, kSectionLength);
}

}  // namespace
