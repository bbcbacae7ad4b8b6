// What the minimap's camera looks down on in a real level: the road and the
// ground, never the weather falling between it and the road (a snowing level
// would draw its flakes twice, once over the map).
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/Camera.h"
#include "platform/graphics/ParticleEffect.h"
#include "tests/game/level/CourseTestKit.h"

namespace {

constexpr int kSnowLevel = 5;

const tr::Camera* MapCamera(const tr::World& world) {
  std::vector<tr::Component*> cameras;
  world.ComponentsOfClass(tr::Camera::StaticClass(), cameras, true);
  for (tr::Component* c : cameras) {
    auto* camera = static_cast<tr::Camera*>(c);
    if (camera->viewportPanel) return camera;
  }
  return nullptr;
}

TEST(MinimapViewTest, TheMapShowsTheRoadButNotTheWeather) {
  course_test::LevelFixture level(kSnowLevel, false);
  level.ToGo();
  const tr::World& world = level.engine.world();
  const tr::Camera* map = MapCamera(world);
  ASSERT_NE(map, nullptr);
  const tr::Camera* view = tr::Camera::main();
  ASSERT_NE(view, nullptr);
  std::vector<tr::Component*> effects;
  world.ComponentsOfClass(tr::ParticleEffect::StaticClass(), effects, true);
  ASSERT_FALSE(effects.empty());
  for (tr::Component* effect : effects) {
    EXPECT_FALSE(map->DrawsLayer(effect->gameObject().layer())) << effect->gameObject().name;
    EXPECT_TRUE(view->DrawsLayer(effect->gameObject().layer())) << effect->gameObject().name;
  }
  const tr::Object* road = world.Find("Road");
  ASSERT_NE(road, nullptr);
  EXPECT_TRUE(map->DrawsLayer(road->layer()));
}

}  // namespace
