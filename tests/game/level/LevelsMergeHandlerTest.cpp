// Theme triggers switch the sky at once and blend the colours towards the
// theme's entries every frame, for good.
#include <gtest/gtest.h>

#include "game/level/LevelsMergeHandler.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"

namespace {

// Render settings are static, so they are reset before and after each test. The light and the
// ambient colour start black, which lets a channel's value be read directly as the progress of the
// blend. The lists hold two themes, matched by index.
class LevelsMergeHandlerTest : public ::testing::Test {
 protected:
  LevelsMergeHandlerTest() {
    tr::RenderSettings::Reset();
    tr::RenderSettings::ambientLight = tr::Color::Black();
    sun = engine.world().CreateObject("Sun")->AddComponent<tr::Light>();
    sun->color = tr::Color::Black();
    handler = engine.world().CreateObject("Themes")->AddComponent<LevelsMergeHandler>();
    handler->currentSkyBox = {&tr::Material::Sky("themeSky1", tr::Color::Red(), tr::Color::White()),
                              &tr::Material::Sky("themeSky2", tr::Color::Black(), tr::Color::White())};
    handler->ambientColor = {tr::Color::White(), tr::Color::Red()};
    handler->fogColor = {tr::Color::Red(), tr::Color::Black()};
    handler->lightColor = {tr::Color::White(), tr::Color::Red()};
    handler->directionLight = sun;
  }
  ~LevelsMergeHandlerTest() override { tr::RenderSettings::Reset(); }
  void Seconds(double s) {
    // Adding 0.5 before the cast rounds to the nearest frame, since truncation could lose one.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
  }
  tr::Engine engine;
  tr::Light* sun = nullptr;
  LevelsMergeHandler* handler = nullptr;
};

TEST_F(LevelsMergeHandlerTest, NothingBlendsBeforeTheFirstTrigger) {
  Seconds(1);
  EXPECT_EQ(tr::RenderSettings::ambientLight, tr::Color::Black());
  EXPECT_EQ(LevelsMergeHandler::instance, handler);
}

TEST_F(LevelsMergeHandlerTest, ATriggerSwitchesTheSkyAndBlendsByHalfPerSecond) {
  handler->ChangeTheme();
  EXPECT_EQ(tr::RenderSettings::skybox, handler->currentSkyBox[0]);
  engine.Frame(0.1);  // one frame: t = 0.5 * 0.1
  EXPECT_NEAR(tr::RenderSettings::ambientLight.r, 0.05f, 1e-5f);
  EXPECT_NEAR(sun->color.g, 0.05f, 1e-5f);
  // If every frame closes 0.5/60 of the remaining gap, 1200 frames leave about 0.00004 of it, well
  // inside the tolerance of 0.001.
  Seconds(20);
  EXPECT_NEAR(tr::RenderSettings::ambientLight.g, 1, 1e-3f);
  EXPECT_NEAR(tr::RenderSettings::fogColor.r, 1, 1e-3f);
  EXPECT_NEAR(tr::RenderSettings::fogColor.g, 0, 1e-3f);
}

TEST_F(LevelsMergeHandlerTest, ASecondTriggerRedirectsTheBlend) {
  handler->ChangeTheme();
  Seconds(1);
  handler->ChangeTheme();
  // The index counts triggers, so it is one ahead of the theme in use: 2 here while the sky is
  // entry 1.
  EXPECT_EQ(handler->triggeredIndex, 2);
  EXPECT_EQ(tr::RenderSettings::skybox, handler->currentSkyBox[1]);
  Seconds(20);
  // The first theme's white had already raised green and blue during the first second. They must
  // fall back to 0 as the target becomes red.
  EXPECT_NEAR(tr::RenderSettings::ambientLight.g, 0, 1e-3f);
  EXPECT_NEAR(sun->color.r, 1, 1e-3f);
  EXPECT_NEAR(sun->color.b, 0, 1e-3f);
}

TEST_F(LevelsMergeHandlerTest, MoreTriggersThanThemesKeepTheLook) {
  handler->ChangeTheme();
  handler->ChangeTheme();
  // The second blend settles first, so that a change after the third trigger can only come from
  // that trigger.
  Seconds(20);
  tr::Color ambient = tr::RenderSettings::ambientLight;
  handler->ChangeTheme();  // a third theme the lists do not have
  EXPECT_EQ(tr::RenderSettings::skybox, handler->currentSkyBox[1]);
  Seconds(1);
  EXPECT_EQ(tr::RenderSettings::ambientLight, ambient);
}

TEST_F(LevelsMergeHandlerTest, BlendingStandsStillWhilePaused) {
  handler->ChangeTheme();
  tr::Time::SetTimeScale(0);
  // Frames still run at time scale 0, so the step has to come from scaled time: 0.5 * 0 moves
  // nothing.
  Seconds(1);
  EXPECT_EQ(tr::RenderSettings::ambientLight, tr::Color::Black());
}

}  // namespace
