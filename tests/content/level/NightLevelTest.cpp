// Levels the table marks as driven after dark: their look is dark enough for
// the vehicles' headlight beams to come on (and no day level's is), showing
// the level turns the sun into moonlight, and a theme gate on a night course
// passes into the next theme's night rather than its day.
#include <gtest/gtest.h>

#include "content/level/CourseTable.h"
#include "content/level/LevelCourses.h"
#include "content/level/LevelEnvironment.h"
#include "content/model/VehicleLamps.h"
#include "game/level/LevelData.h"
#include "game/level/LevelsMergeHandler.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Light.h"

namespace {

float Brightness(tr::Color c) { return c.r * 0.3f + c.g * 0.59f + c.b * 0.11f; }

constexpr int kNightCity = 10;
constexpr int kNightWithGates = 30;

TEST(NightLevelTest, OnlyNightLevelsAreDarkEnoughForHeadlights) {
  const float dark = content::VehicleLamps{}.darkAmbient;
  int nights = 0;
  for (int level = 1; level <= content::kLevelCount; ++level) {
    tr::Engine engine;
    tr::Object* root = engine.world().CreateObject("Level");
    root->SetActive(false);
    auto* data = root->AddComponent<LevelData>();
    content::ApplyLevelEnvironment(engine.world(), level, *root, *data, {});
    bool night = content::CourseTable()[level - 1].night;
    nights += night;
    EXPECT_EQ(Brightness(data->ambientColor) < dark, night) << "level " << level;
  }
  EXPECT_GT(nights, 0);
}

TEST(NightLevelTest, ShowingANightLevelTurnsTheSunIntoMoonlight) {
  tr::Engine engine;
  auto* sun = engine.world().CreateObject("Sun")->AddComponent<tr::Light>();
  const tr::Color daylight = sun->color;
  tr::Object* root = engine.world().CreateObject("Level");
  root->SetActive(false);
  content::ApplyLevelEnvironment(engine.world(), kNightCity, *root, *root->AddComponent<LevelData>(), {});
  EXPECT_EQ(sun->color.r, daylight.r);  // nothing changes until the level is shown
  root->SetActive(true);
  EXPECT_LT(Brightness(sun->color) * sun->intensity, 0.5f * Brightness(daylight));
}

TEST(NightLevelTest, ANightCoursesThemeGatesPassIntoTheNextThemesNight) {
  tr::Engine engine;
  engine.world().CreateObject("Sun")->AddComponent<tr::Light>();
  tr::Object* root = engine.world().CreateObject("Level");
  root->SetActive(false);
  content::BuildLevelCourse(engine.world(), kNightWithGates, *root);
  root->SetActive(true);
  auto* themes = engine.world().FindObjectOfType<LevelsMergeHandler>();
  ASSERT_NE(themes, nullptr);
  ASSERT_FALSE(themes->ambientColor.empty());
  for (tr::Color ambient : themes->ambientColor) EXPECT_LT(Brightness(ambient), content::VehicleLamps{}.darkAmbient);
}

}  // namespace
