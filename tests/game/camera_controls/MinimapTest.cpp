// The minimap: the follow camera hangs over the player after half a second;
// icons track their owners inside the panel; the arrow goes without chain.
#include <gtest/gtest.h>

#include "game/camera_controls/FollowPlayerCam.h"
#include "game/camera_controls/MakeMapObject.h"
#include "game/camera_controls/MiniMapController.h"
#include "game/camera_controls/PlayerArrow.h"
#include "game/level/GameManager.h"
#include "game/menus/Menu.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kPanel = 200;  // canvas units, square

class MinimapTest : public ::testing::Test {
 protected:
  MinimapTest() {
    // The level takes its mode and its choices from the menu's at its start:
    // an earlier test's menu hand-off must not leak in.
    Menu::playWithoutChain = false;
    GameManager::cameFromMenu = false;
    GameManager::playWithoutChain = false;
    MiniMapController::mapObjects().clear();
    tr::World& w = engine.world();
    level = w.CreateObject("GameManager")->AddComponent<GameManager>();
    level->myVehicle = w.CreateObject("VehicleHolder");
    player = w.CreateObject("Car", level->myVehicle);  // the drivable body; its holder stays at the start
    player->transform.SetPosition({5, 0, 7});
    player->transform.SetEulerAngles({0, 30, 0});
    tr::Object* canvas = w.CreateObject("Canvas");
    canvas->AddComponent<tr::Canvas>();
    panel = w.CreateObject("MapPanel", canvas);
    auto* rect = panel->AddComponent<tr::RectTransform>();
    rect->anchorMin = rect->anchorMax = {1, 1};
    rect->pivot = {1, 1};
    rect->sizeDelta = {kPanel, kPanel};
    tr::Object* cameraObject = w.CreateObject("MapCamera");
    cameraObject->transform.SetPosition({0, 100, 0});
    auto* camera = cameraObject->AddComponent<tr::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 50;
    camera->viewportPanel = panel;
    follow = cameraObject->AddComponent<FollowPlayerCam>();
    map = panel->AddComponent<MiniMapController>();
    map->mapCamera = camera;
    iconImage = w.CreateObject("AiIcon", canvas);
    iconImage->AddComponent<tr::RectTransform>()->sizeDelta = {16, 16};
    iconImage->AddComponent<tr::Image>();
    iconImage->SetActive(false);
  }
  ~MinimapTest() override { MiniMapController::mapObjects().clear(); }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Frame(1.0 / 60);
  }
  tr::Object* Owner(const char* name, tr::Vec3 at) {
    tr::Object* o = engine.world().CreateObject(name);
    o->transform.SetPosition(at);
    o->AddComponent<MakeMapObject>()->image = iconImage;
    return o;
  }
  tr::Vec2 IconAt(size_t i) const {
    return MiniMapController::mapObjects()[i].icon->GetComponent<tr::RectTransform>()->anchoredPosition;
  }
  tr::Engine engine;
  GameManager* level = nullptr;
  tr::Object* player = nullptr;
  tr::Object* panel = nullptr;
  FollowPlayerCam* follow = nullptr;
  MiniMapController* map = nullptr;
  tr::Object* iconImage = nullptr;
};

TEST_F(MinimapTest, TheFollowCameraWaitsHalfASecondThenTracksTheVehicleAtItsOwnHeight) {
  Seconds(0.4);
  EXPECT_EQ(follow->transform().position(), (tr::Vec3{0, 100, 0}));
  Seconds(0.2);
  EXPECT_TRUE(follow->followPlayer);
  player->transform.SetPosition({40, 3, -20});
  Seconds(0.1);
  tr::Vec3 at = follow->transform().position();
  EXPECT_FLOAT_EQ(at.x, 40);
  EXPECT_FLOAT_EQ(at.y, 100);
  EXPECT_FLOAT_EQ(at.z, -20);
  tr::Vec3 look = follow->transform().forward();
  EXPECT_NEAR(look.y, -1, 1e-4f);
  tr::Vec3 top = follow->transform().up();  // the top of the view along the heading
  EXPECT_NEAR(top.x, std::sin(30 * tr::kDegToRad), 1e-3f);
  EXPECT_NEAR(top.z, std::cos(30 * tr::kDegToRad), 1e-3f);
}

TEST_F(MinimapTest, IconsFollowTheirOwnersAndStayOnThePanel) {
  tr::Object* ai = Owner("AiCar", {5, 0, 7});
  Owner("Finish", {5, 0, 5000});
  Seconds(0.6);
  ASSERT_EQ(MiniMapController::mapObjects().size(), 2u);
  EXPECT_EQ(MiniMapController::mapObjects()[0].owner, ai);
  EXPECT_EQ(MiniMapController::mapObjects()[0].icon->parent(), panel);
  // Over the player: the panel's centre.
  EXPECT_NEAR(IconAt(0).x, kPanel / 2, 0.5f);
  EXPECT_NEAR(IconAt(0).y, kPanel / 2, 0.5f);
  // Far ahead: pinned to the panel's edge, never outside.
  EXPECT_GE(IconAt(1).x, 0);
  EXPECT_LE(IconAt(1).x, kPanel);
  EXPECT_FLOAT_EQ(IconAt(1).y, kPanel);
  // The AI car moves 25 m along the player's heading: its icon moves up by a quarter of the panel.
  tr::Vec3 ahead = player->transform.forward() * 25;
  ai->transform.SetPosition(tr::Vec3{5, 0, 7} + ahead);
  Seconds(0.1);
  EXPECT_NEAR(IconAt(0).x, kPanel / 2, 0.5f);
  EXPECT_NEAR(IconAt(0).y, kPanel * 0.75f, 0.5f);
}

TEST_F(MinimapTest, ADisabledOwnerLosesItsIconForGood) {
  tr::Object* saveA = Owner("SavePoint1", {0, 0, 20});
  Owner("SavePoint2", {0, 0, 40});
  Seconds(0.1);
  saveA->SetActive(false);
  Seconds(0.1);
  ASSERT_EQ(MiniMapController::mapObjects().size(), 1u);
  EXPECT_EQ(MiniMapController::mapObjects()[0].owner->name, "SavePoint2");
  int iconsOnPanel = 0;  // the destroyed icon has left the panel
  for (const tr::Object* child : panel->children()) iconsOnPanel += child->name == "AiIconIcon";
  EXPECT_EQ(iconsOnPanel, 1);
  saveA->SetActive(true);
  Seconds(0.1);
  EXPECT_EQ(MiniMapController::mapObjects().size(), 1u);
}

TEST_F(MinimapTest, TheArrowGoesThreeSecondsIntoARaceAndStaysWithTheChain) {
  for (bool withoutChain : {false, true}) {
    GameManager::playWithoutChain = withoutChain;
    tr::Object* arrow = engine.world().CreateObject("PlayerArrow", panel);
    arrow->AddComponent<PlayerArrow>();
    Seconds(2.9);
    EXPECT_TRUE(arrow->activeSelf());
    Seconds(0.2);
    EXPECT_EQ(arrow->activeSelf(), !withoutChain);
  }
  GameManager::playWithoutChain = false;
}

}  // namespace
