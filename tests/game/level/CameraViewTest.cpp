// The in-level camera views: the cycle of the camera button, the default view
// of each mode, the long view and the weather objects.
#include <gtest/gtest.h>

#include "game/level/DravoCameraView.h"
#include "game/level/GameManager.h"
#include "platform/core/Object.h"
#include "platform/engine/Engine.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class CameraView : public ::testing::Test {
 protected:
  CameraView() {
    GameManager::playWithoutChain = false;  // the chain mode's views unless a test says otherwise
    tr::Object* rig = engine.world().CreateObject("Rig");
    rig->transform.SetEulerAngles({0, 90, 0});  // the marker's world turn differs from its local one
    camera = engine.world().CreateObject("Camera", rig);
    camera->transform.SetLocalPosition(kStart);
    camera->transform.SetLocalEulerAngles({10, 0, 0});
    marker = engine.world().CreateObject("LongView", rig);
    marker->transform.SetLocalPosition(kLong);
    marker->transform.SetLocalEulerAngles({20, 0, 0});
    view = camera->AddComponent<DravoCameraView>();
    view->longViewPos = marker;
    // Goes through the addresses of the view's three fields, so each pass creates an object and
    // stores it in the view. All start switched off, and a test turns on what it needs.
    for (tr::Object** weather : {&view->rainParticlesObj, &view->snowParticleObj, &view->dustParticleObj}) {
      *weather = engine.world().CreateObject("Weather", camera);
      (*weather)->SetActive(false);
    }
    Seconds(0.1);
  }
  // The mode flag is static, so a test that sets it would otherwise pass it on to whatever runs
  // next.
  ~CameraView() override { GameManager::playWithoutChain = false; }

  // Rounds to whole frames instead of cutting off, so 0.6 s gives 36 frames even when the division
  // lands just below 36.
  void Seconds(double seconds) {
    for (long n = std::lround(seconds / kFrame); n > 0; --n) engine.Frame(kFrame);
  }
  // Compares turns by the angle between them, because different Euler triples can describe the
  // same rotation.
  void ExpectAt(tr::Vec3 position, tr::Vec3 euler) const {
    EXPECT_NEAR(Distance(camera->transform.localPosition(), position), 0, 1e-3f);
    EXPECT_NEAR(tr::Angle(camera->transform.localRotation(), tr::Quat::Euler(euler)), 0, 0.05f);
  }

  static constexpr tr::Vec3 kStart{0, 2, -5};
  static constexpr tr::Vec3 kLong{0, 9, -18};
  tr::Engine engine;
  tr::Object* camera = nullptr;
  tr::Object* marker = nullptr;
  DravoCameraView* view = nullptr;
};

TEST_F(CameraView, ButtonAlternatesLongAndDefaultStartingWithLong) {
  // The rig's turn of 90 about y and the marker's local pitch of 20 combine to {20, 90, 0} in the
  // world. Had the marker's local turn been used, the expected value would be {20, 0, 0}.
  tr::Vec3 longEuler{20, 90, 0};  // the marker's world orientation, used as the camera's local one
  view->CameraChange();
  Seconds(0.6);
  ExpectAt(kLong, longEuler);
  EXPECT_EQ(view->camIndex, 1);
  view->CameraChange();
  Seconds(1.1);
  ExpectAt(kStart, {10, 0, 0});
  EXPECT_EQ(view->camIndex, 2);
  view->CameraChange();
  Seconds(0.6);
  ExpectAt(kLong, longEuler);
  EXPECT_EQ(view->camIndex, 1);
}

TEST_F(CameraView, DefaultViewOfEachMode) {
  view->CameraChange();
  Seconds(0.6);
  view->DefaultCamera();
  Seconds(0.5);
  EXPECT_GT(Distance(camera->transform.localPosition(), kStart), 0.1f);  // still on its way: 1 s in chain mode
  // 0.5 + 0.55 = 1.05 s, just past the one-second move. The other mode is checked the same way, at
  // 2.9 s and 3.05 s around its three seconds.
  Seconds(0.55);
  ExpectAt(kStart, {10, 0, 0});

  GameManager::playWithoutChain = true;
  view->DefaultCamera();
  Seconds(2.9);
  EXPECT_GT(Distance(camera->transform.localPosition(), {-2, -1, -6}), 0.01f);  // 3 s without the chain
  Seconds(0.15);
  ExpectAt({-2, -1, -6}, {-9, 0, 0});
  // This field holds the position the camera moves to, not its turn, which is the {-9, 0, 0}
  // checked above.
  EXPECT_EQ(view->withoutChainCamAngle, (tr::Vec3{-2, -1, -6}));
}

TEST_F(CameraView, NewViewReplacesTheOneOnItsWay) {
  view->CameraChange();
  // The long view is still on its way at 0.2 s. If its move went on beside the new one, the two
  // would pull the camera to different places.
  Seconds(0.2);
  view->DefaultCamera();
  Seconds(1.05);
  ExpectAt(kStart, {10, 0, 0});
}

TEST_F(CameraView, EachWeatherSwitchLeavesOnlyItsOwnObject) {
  // Two objects are on at once, so the switch to snow has to turn off both and not just one.
  view->rainParticlesObj->SetActive(true);
  view->dustParticleObj->SetActive(true);
  view->EnableParticle_Snow();
  EXPECT_FALSE(view->rainParticlesObj->activeSelf());
  EXPECT_TRUE(view->snowParticleObj->activeSelf());
  EXPECT_FALSE(view->dustParticleObj->activeSelf());
  view->DisableAllParticles();
  EXPECT_FALSE(view->snowParticleObj->activeSelf());
}

TEST_F(CameraView, UnknownEasingNumberKeepsTheCurve) {
  view->SetEaseNumber(9999);
  EXPECT_EQ(view->easetypeEffect, tr::Ease::Linear);
  view->SetEaseNumber(static_cast<int>(tr::Ease::OutQuad));
  EXPECT_EQ(view->easetypeEffect, tr::Ease::OutQuad);
}

}  // namespace
