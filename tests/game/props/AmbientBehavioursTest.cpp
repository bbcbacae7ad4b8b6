// The small ambient behaviours: light cycle, filling ring, theme gates,
// timed hiding, scrolling picture, bobbing, hover marker.
#include <gtest/gtest.h>

#include "game/level/DravoCameraView.h"
#include "game/level/GameManager.h"
#include "game/level/LevelsMergeHandler.h"
#include "game/props/AmbulanceLight.h"
#include "game/props/LookAt.h"
#include "game/props/LoopMoveTween.h"
#include "game/props/MaterialOffset.h"
#include "game/props/ParkingFiller.h"
#include "game/props/RemoveThis.h"
#include "game/props/ThemeChanger.h"
#include "platform/core/Time.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/ui/Image.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

// Runs on the physics test scene at 50 frames a second, unlike the menu tests' 60. Seconds(0.2)
// gives 10 frames; the added 0.5 rounds to the nearest whole frame.
class AmbientTest : public ::testing::Test {
 protected:
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 50 + 0.5); ++i) scene.engine.Frame(0.02);
  }
  tr::World& world() { return scene.world(); }
  physics_test::Scene scene;
};

TEST_F(AmbientTest, EmergencyLightsTakeTurnsRedWhiteBlue) {
  tr::Object* bar = world().CreateObject("LightBar");
  auto* lights = bar->AddComponent<AmbulanceLight>();
  for (const char* name : {"Red", "White", "Blue"}) {
    auto* light = world().CreateObject(name, bar)->AddComponent<tr::Light>();
    light->type = tr::LightType::Point;
    lights->lights.push_back(light);
  }
  // Writes one digit per light, in list order. An intensity other than 0 or 2 becomes "?", so a
  // half-lit lamp fails the comparison too.
  auto lit = [&] {
    std::string on;
    for (tr::Light* l : lights->lights) on += l->intensity == 2 ? "1" : (l->intensity == 0 ? "0" : "?");
    return on;
  };
  scene.engine.Frame(0.02);
  EXPECT_EQ(lit(), "100");
  Seconds(0.2);
  EXPECT_EQ(lit(), "010");
  Seconds(0.2);
  EXPECT_EQ(lit(), "001");
  // The third step wraps round from blue to red.
  Seconds(0.2);
  EXPECT_EQ(lit(), "100");
}

TEST_F(AmbientTest, TheParkingRingFillsInAboutThreeSecondsHidesAndRestartsEmpty) {
  tr::Object* ring = world().CreateObject("Ring");
  auto* image = ring->AddComponent<tr::Image>();
  image->type = tr::ImageType::Filled;
  auto* filler = ring->AddComponent<ParkingFiller>();
  filler->filler = image;
  Seconds(1.5);
  // 0.51 after 1.5 s is about 0.34 a second, which fills the ring after roughly 2.9 s. That is why
  // it is still showing at 2.8 s and hidden at 3.0 s.
  EXPECT_NEAR(image->fillAmount(), 0.51f, 0.02f);
  Seconds(1.3);
  EXPECT_TRUE(ring->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(ring->activeSelf());
  // The ring hides while full. The amount goes back to 0 on the next showing, not when it hides.
  EXPECT_FLOAT_EQ(image->fillAmount(), 1);
  ring->SetActive(true);
  scene.engine.Frame(0.02);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0);
  Seconds(1);
  EXPECT_NEAR(image->fillAmount(), 0.35f, 0.02f);
}

TEST_F(AmbientTest, RemoveThisHidesOnlyWhenAsked) {
  tr::Object* sign = world().CreateObject("Sign");
  auto* remove = sign->AddComponent<RemoveThis>();
  // Five seconds without a request change nothing. The delay starts at RemoveObject and ends
  // between 0.9 s and 1.1 s after it.
  Seconds(5);
  EXPECT_TRUE(sign->activeSelf());
  remove->RemoveObject();
  Seconds(0.9);
  EXPECT_TRUE(sign->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(sign->activeSelf());
}

TEST_F(AmbientTest, ScrollingPictureMovesAlongVOnItsOwnMaterial) {
  // The material is looked up by name and can be shared by other renderers, so scrolling it
  // directly would move their pictures too. The component must switch the renderer to its own copy
  // and leave this one at offset 0.
  tr::Material& shared = tr::Material::Get("river");
  tr::Object* water = world().CreateObject("Water");
  water->AddComponent<tr::MeshRenderer>(nullptr, &shared);
  water->AddComponent<MaterialOffset>()->scrollSpeed = 0.5f;
  Seconds(2);
  const tr::Material* own = water->GetComponent<tr::MeshRenderer>()->material;
  ASSERT_NE(own, &shared);
  // 0.5 a second for 2 s gives 1, and the offset runs in the negative direction.
  EXPECT_NEAR(own->textureOffset.y, -1, 0.03f);
  EXPECT_EQ(shared.textureOffset.y, 0);
}

TEST_F(AmbientTest, TheBobbingMarkerSwingsBetweenItsStartAndTwo) {
  tr::Object* marker = world().CreateObject("Marker");
  // The upper end is the height 2 itself and not a distance from the start, which would give 2.5.
  // The marker gets there in about a second and needs another to return to 0.5.
  marker->transform.SetLocalPosition({3, 0.5f, 4});
  marker->AddComponent<LoopMoveTween>();
  Seconds(1.02);
  EXPECT_NEAR(marker->transform.localPosition().y, 2, 0.05f);
  Seconds(1);
  EXPECT_NEAR(marker->transform.localPosition().y, 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(marker->transform.localPosition().x, 3);
}

TEST_F(AmbientTest, TheHoverMarkerRidesTwoUnitsOverThePlayer) {
  auto* level = world().CreateObject("GameManager")->AddComponent<GameManager>();
  level->myVehicle = world().CreateObject("VehicleHolder");
  world()
      .CreateObject("Car", level->myVehicle)
      ->transform.SetPosition({10, 1, 20});  // the body drives; the holder stays
  tr::Object* marker = world().CreateObject("Hover");
  marker->AddComponent<LookAt>();
  scene.engine.Frame(0.02);
  // The car's height of 1 plus two units gives 3, with x and z taken over unchanged. The position
  // comes from the car, not from the holder it sits under.
  EXPECT_EQ(marker->transform.position(), (tr::Vec3{10, 3, 20}));
}

// The render settings are static, so they are reset before and after each test to keep a skybox
// from leaking into the next. Two skyboxes are set up so that a second switch can be told from the
// first.
class ThemeGateTest : public AmbientTest {
 protected:
  ThemeGateTest() {
    tr::RenderSettings::Reset();
    themes = world().CreateObject("Themes")->AddComponent<LevelsMergeHandler>();
    themes->currentSkyBox = {&tr::Material::Sky("gateSky1", tr::Color::Red(), tr::Color::White()),
                             &tr::Material::Sky("gateSky2", tr::Color::Black(), tr::Color::White())};
    tr::Object* camera = world().CreateObject("MainCamera");
    view = camera->AddComponent<DravoCameraView>();
    view->rainParticlesObj = world().CreateObject("Rain", camera);
    view->snowParticleObj = world().CreateObject("Snow", camera);
    view->dustParticleObj = world().CreateObject("Dust", camera);
    gate = world().CreateObject("Gate")->AddComponent<ThemeChanger>();
    player = world().CreateObject("Car");
    player->tag = "Player";
    playerCollider = player->AddComponent<tr::BoxCollider>();
  }
  ~ThemeGateTest() override { tr::RenderSettings::Reset(); }
  // Calls the trigger handler directly instead of driving the car through the gate, so the time
  // between entries is exactly what Seconds runs.
  void Enter() { gate->OnTriggerEnter(*playerCollider); }
  LevelsMergeHandler* themes = nullptr;
  DravoCameraView* view = nullptr;
  ThemeChanger* gate = nullptr;
  tr::Object* player = nullptr;
  tr::BoxCollider* playerCollider = nullptr;
};

TEST_F(ThemeGateTest, TwiceWithinThreeSecondsSwitchesOnceThenTheNextTheme) {
  Enter();
  // triggeredIndex is one ahead of the skybox in use: it reads 1 while entry 0 is showing.
  EXPECT_EQ(themes->triggeredIndex, 1);
  EXPECT_EQ(tr::RenderSettings::skybox, themes->currentSkyBox[0]);
  Seconds(2.5);
  Enter();
  EXPECT_EQ(themes->triggeredIndex, 1);
  // This entry comes 3.1 s after the first but just 0.6 s after the ignored one. It still
  // switches, so an ignored entry does not restart the wait.
  Seconds(0.6);
  Enter();
  EXPECT_EQ(themes->triggeredIndex, 2);
  EXPECT_EQ(tr::RenderSettings::skybox, themes->currentSkyBox[1]);
}

TEST_F(ThemeGateTest, TheWeatherFollowsTheThemeEntered) {
  struct Case {
    NextThemeEnum theme;
    bool rain;
    bool rainOn, snowOn, dustOn;
  };
  const Case cases[] = {
      {NextThemeEnum::snow, true, false, true, false},     // snow alone, even with rain set
      {NextThemeEnum::desert, true, false, false, true},   // dust alone
      {NextThemeEnum::city, true, true, false, false},     // rain
      {NextThemeEnum::water, false, false, false, false},  // clear
  };
  for (const Case& c : cases) {
    // Each case begins with snow enabled and rain showing, so a gate that merely switched its own
    // effect on would fail. The water row, for instance, must end with all three off.
    view->EnableParticle_Snow();
    view->rainParticlesObj->SetActive(true);
    gate->nextT = c.theme;
    gate->isRain = c.rain;
    // Clears the gate's flag by hand, which replaces waiting out the three seconds between cases.
    gate->triggeredtothemechanger = false;
    Enter();
    EXPECT_EQ(view->rainParticlesObj->activeSelf(), c.rainOn) << static_cast<int>(c.theme);
    EXPECT_EQ(view->snowParticleObj->activeSelf(), c.snowOn) << static_cast<int>(c.theme);
    EXPECT_EQ(view->dustParticleObj->activeSelf(), c.dustOn) << static_cast<int>(c.theme);
  }
}

TEST_F(ThemeGateTest, OnlyThePlayerSwitchesTheme) {
  // The gate checks the tag on the collider's object. An untagged one must leave the flag clear as
  // well as the index, or it would block a player arriving just after it.
  player->tag = "Untagged";
  Enter();
  EXPECT_EQ(themes->triggeredIndex, 0);
  EXPECT_FALSE(gate->triggeredtothemechanger);
}

}  // namespace
