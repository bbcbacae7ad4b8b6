// The touch orbit camera: only a finger that starts on its region turns it;
// the turn keeps momentum and pitch stays within its limits.
#include <gtest/gtest.h>

#include <vector>

#include "game/camera_controls/CameraTouchMovementControl.h"
#include "game/camera_controls/TouchRegion.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"

namespace {

// Every test starts from the same scene: a tagged main camera, one touch region, and a pivot
// pitched to 30 degrees. That start lies between the limits of 10 and 80, so a drag can move it
// either way. The pivot has a parent so that its local position can be tested.
class OrbitCameraTest : public ::testing::Test {
 protected:
  OrbitCameraTest() {
    tr::Object* camera = engine.world().CreateObject("MainCamera");
    camera->tag = "MainCamera";
    mainCamera = camera->AddComponent<tr::Camera>();
    region = engine.world().CreateObject("Region")->AddComponent<TouchRegion>();
    tr::Object* parent = engine.world().CreateObject("Anchor");
    pivot = engine.world().CreateObject("Pivot", parent);
    pivot->transform.SetEulerAngles({30, 0, 0});
    orbit = pivot->AddComponent<CameraTouchMovementControl>();
    // One frame without touches runs here, so a test such as the layer one can check the results
    // without running a frame itself.
    Frame({});
  }
  // The list replaces the one from the frame before, so a finger that is still down must be passed
  // again on every call. Leaving it out is how a test takes it off the screen.
  void Frame(std::vector<tr::Touch> touches) {
    engine.input().SetTouches(std::move(touches));
    engine.Frame(1.0 / 60);
  }
  static tr::Touch At(int id, tr::TouchPhase phase, float x, float y) { return {id, phase, {x, y}, {}}; }
  float Yaw() const { return pivot->transform.eulerAngles().y; }
  float Pitch() const { return pivot->transform.eulerAngles().x; }
  // A finger put down on the region (the event system presses it) and dragged by (dx, dy) per frame.
  void Drag(int id, float dx, float dy, int frames) {
    // The flag has to be up before the Began frame. Raised later, it does not claim the finger, as
    // the test of a touch off the region shows.
    region->ControlsPressed = true;
    Frame({At(id, tr::TouchPhase::Began, 600, 300)});
    // Positions are counted from the starting point, not from the last frame: with dx 10 and 5
    // frames the finger goes 610, 620 and so on to 650.
    for (int i = 1; i <= frames; ++i) Frame({At(id, tr::TouchPhase::Moved, 600 + dx * i, 300 + dy * i)});
  }
  tr::Engine engine;
  tr::Camera* mainCamera = nullptr;
  TouchRegion* region = nullptr;
  tr::Object* pivot = nullptr;
  CameraTouchMovementControl* orbit = nullptr;
};

TEST_F(OrbitCameraTest, CullsSmallSceneryLayersOnTheMainCamera) {
  EXPECT_EQ(mainCamera->layerCullDistances[13], 50);
  EXPECT_EQ(mainCamera->layerCullDistances[19], 50);
  EXPECT_EQ(mainCamera->layerCullDistances[28], 50);
  // Layer 0 stands for the layers that must be left alone; it would fail if 50 were written across
  // the whole array.
  EXPECT_EQ(mainCamera->layerCullDistances[0], 0);
  EXPECT_EQ(CameraTouchMovementControl::Instance, orbit);
}

TEST_F(OrbitCameraTest, ATouchThatBeginsOffTheRegionNeverTurnsTheCamera) {
  Frame({At(3, tr::TouchPhase::Began, 100, 100)});  // on a driving button
  region->ControlsPressed = true;                   // a later press of the region changes nothing for it
  for (int i = 1; i <= 30; ++i) Frame({At(3, tr::TouchPhase::Moved, 100 + 10.0f * i, 100)});
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
  // The finger is tracked, but as the position finger, so its 300 pixels of travel add no yaw.
  EXPECT_EQ(orbit->positionFingerId, 3);
  EXPECT_EQ(orbit->rotationFingerId, -1);
}

TEST_F(OrbitCameraTest, DraggingRightTurnsYawAndMomentumDecaysAfterLifting) {
  Drag(0, 10, 0, 5);
  EXPECT_EQ(orbit->rotationFingerId, 0);
  float turned = Yaw();
  EXPECT_GT(turned, 2);
  Frame({At(0, tr::TouchPhase::Ended, 650, 300)});
  EXPECT_TRUE(orbit->StoreFingerID);
  float rate = orbit->xOffset;
  Frame({});
  EXPECT_NEAR(orbit->xOffset, rate * 0.95f, 1e-4f);  // the momentum step
  float before = Yaw();
  // 0.95 to the power of 200 is about 0.000035, so a rate near 1 ends far below the 0.001 checked
  // after the loop.
  for (int i = 0; i < 200; ++i) Frame({});
  EXPECT_GT(Yaw(), before);  // it coasted on
  EXPECT_LT(std::fabs(orbit->xOffset), 1e-3f);
}

TEST_F(OrbitCameraTest, PitchNeverLeavesTenToEighty) {
  // Forty moves of 40 pixels make 1600 in all, far more than the 50 degrees from 30 up to 80 need,
  // so the limit is what stops the pitch.
  Drag(0, 0, -40, 40);  // dragging down raises the pitch
  EXPECT_NEAR(Pitch(), 80, 1e-3f);
  Frame({At(0, tr::TouchPhase::Ended, 600, 0)});
  Drag(1, 0, 60, 40);
  EXPECT_NEAR(Pitch(), 10, 1e-3f);
  Frame({At(1, tr::TouchPhase::Ended, 600, 700)});
  // Momentum is still pushing against the lower limit after the lift, so the range is checked on
  // each coasting frame and not just under the finger.
  for (int i = 0; i < 60; ++i) {
    Frame({});
    EXPECT_GE(Pitch(), 10 - 1e-3f);
    EXPECT_LE(Pitch(), 80 + 1e-3f);
  }
}

TEST_F(OrbitCameraTest, ADragOfAHundredthOfAPixelOrLessLeavesTheRateToDecay) {
  Drag(0, 10, 0, 3);
  float rate = orbit->xOffset;
  // Three moves of 10 left the finger at 630, so this one is 0.005 pixels long.
  Frame({At(0, tr::TouchPhase::Moved, 630.005f, 300)});
  // Not replaced by 0.005 x 0.1: the old rate decayed, by the touch and the momentum step.
  EXPECT_NEAR(orbit->xOffset, rate * 0.95f * 0.95f, 1e-4f);
}

TEST_F(OrbitCameraTest, AfterTheRegionReleasesTwoTouchesCannotTurnIt) {
  region->ControlsPressed = true;
  // Finger 0 starts on the region and finger 1 away from it; both stay down through the release.
  Frame({At(0, tr::TouchPhase::Began, 600, 300), At(1, tr::TouchPhase::Began, 100, 100)});
  region->OnPointerUp({});
  EXPECT_TRUE(region->ControlsReleased);
  Frame({At(0, tr::TouchPhase::Moved, 700, 300), At(1, tr::TouchPhase::Moved, 100, 100)});
  EXPECT_EQ(orbit->rotationFingerId, -1);
  EXPECT_TRUE(region->ControlsReleased);  // two touches still down
  float yaw = Yaw();
  // Pressing again does not help while both fingers are down: finger 0 moves another 100 pixels
  // and the yaw must hold.
  region->ControlsPressed = true;
  Frame({At(0, tr::TouchPhase::Moved, 800, 300), At(1, tr::TouchPhase::Moved, 100, 100)});
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);
  Frame({At(0, tr::TouchPhase::Moved, 800, 300)});
  EXPECT_FALSE(region->ControlsReleased);  // down to one touch
}

TEST_F(OrbitCameraTest, ThePivotDriftsToItsParentsOriginAtTwoPerSecond) {
  pivot->transform.SetLocalPosition({10, 0, 0});
  Frame({});
  // The step is a share of the distance left, not a fixed length: 10 becomes about 9.667 after one
  // frame, where two units per second would give 9.967.
  EXPECT_NEAR(pivot->transform.localPosition().x, 10 * (1 - 2.0f / 60), 1e-3f);
  for (int i = 0; i < 600; ++i) Frame({});
  EXPECT_NEAR(pivot->transform.localPosition().x, 0, 1e-3f);
}

TEST_F(OrbitCameraTest, TheFailSpinTurnsThePivotOnItsOwn) {
  orbit->LevelFailRoateCam = true;
  // No touches are passed for this second, so the yaw can come only from the flag.
  for (int i = 0; i < 60; ++i) Frame({});
  EXPECT_GT(Yaw(), 10);
}

}  // namespace
