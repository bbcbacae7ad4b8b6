// The steering schemes: what a fresh install and each stored scheme start
// with, the control-settings popup's first opening, and what each scheme
// steers with.
#include <gtest/gtest.h>

#include "tests/game/camera_controls/ControlsTestKit.h"
#include "game/camera_controls/ControlsSetting.h"
#include "game/camera_controls/DrivingButton.h"
#include "game/camera_controls/DrivingSettings.h"
#include "game/camera_controls/MobileControls.h"
#include "game/camera_controls/SteeringWheel.h"
#include "game/state/GameEnum.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"

namespace controlstest {
namespace {

class SteeringSchemeTest : public ControlsRig {
 protected:
  // The two object names read the wrong way round: SteerControl holds the Left and Right buttons,
  // while ButtonControl holds the steering wheel. The widget paths in the last test show the same
  // layout.
  bool ButtonsShown() const { return mobile->SteerControl->activeSelf(); }
  bool WheelShown() const { return mobile->ButtonControl->activeSelf(); }
  // The popup is looked up on each call, so no pointer to it is kept from one Build to the next.
  // The lookup has to work on a closed popup too, since a test reopens it this way.
  ControlsSetting* Popup() const { return Find("ControlsSettingPopup")->GetComponent<ControlsSetting>(); }
  // Marks use the popup's own numbering: 0 is the wheel and 1 the buttons.
  bool Marked(size_t index) const { return Popup()->rightMark[index]->activeSelf(); }
};

TEST_F(SteeringSchemeTest, AFreshInstallSteersWithTheButtons) {
  Build();
  Seconds(kFrame);
  EXPECT_EQ(DrivingSettings::controllerType, ControllerType::Mobile);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_FALSE(WheelShown());
  EXPECT_FALSE(DrivingSettings::useSteeringWheelForSteering);
  EXPECT_FALSE(DrivingSettings::useAccelerometerForSteering);
  // The key is checked as well as its value, because 0 alone would not show that anything had been
  // written.
  EXPECT_TRUE(store.HasKey("controlstypeenum"));
  EXPECT_EQ(store.GetInt("controlstypeenum"), 0);
}

TEST_F(SteeringSchemeTest, AStoredWheelStartsOnTheWheel) {
  // The number is stored before Build so that it is already there when the controls start.
  store.SetInt("controlstypeenum", 2);
  Build();
  Seconds(kFrame);
  EXPECT_TRUE(WheelShown());
  EXPECT_FALSE(ButtonsShown());
  EXPECT_TRUE(DrivingSettings::useSteeringWheelForSteering);
}

TEST_F(SteeringSchemeTest, AnyOtherStoredNumberLeavesTheControlsAsBuilt) {
  // 1 is the number ChangeController takes for tilt and 7 belongs to no scheme; neither may be
  // applied at the start or overwritten in the store.
  for (int stored : {1, 7}) {
    store.SetInt("controlstypeenum", stored);
    Build();
    Seconds(kFrame);
    EXPECT_TRUE(ButtonsShown()) << stored;
    EXPECT_FALSE(WheelShown()) << stored;
    EXPECT_FALSE(DrivingSettings::useSteeringWheelForSteering) << stored;
    EXPECT_EQ(store.GetInt("controlstypeenum"), stored);
    engine.world().UnloadScene();  // the next level
  }
}

TEST_F(SteeringSchemeTest, ThePopupsFirstOpeningPutsTheWheelOnEvenOverAStoredChoice) {
  Build();
  Seconds(kFrame);
  // The rest means something only if a choice is already stored, so the test stops here without
  // one.
  ASSERT_EQ(store.GetInt("controlstypeenum"), 0);
  Popup()->OpenPopup();
  EXPECT_EQ(store.GetInt("controlstypeenum"), 2);
  EXPECT_TRUE(WheelShown());
  EXPECT_TRUE(Marked(0));   // the marks keep the state they were built with
  EXPECT_FALSE(Marked(1));
  // Popup numbers differ from stored ones: 1 picks the buttons and stores 0, while 0 picks the
  // wheel and stores 2.
  Popup()->ControslType(1);
  EXPECT_EQ(store.GetInt("controlstypeenum"), 0);
  EXPECT_TRUE(Marked(1));
  EXPECT_FALSE(Marked(0));
  Popup()->ClosePopup();
  EXPECT_FALSE(Find("ControlsSettingPopup")->activeSelf());
  Popup()->OpenPopup();  // only the first opening switches
  EXPECT_EQ(store.GetInt("controlstypeenum"), 0);
  EXPECT_TRUE(ButtonsShown());
  Popup()->ControslType(0);
  EXPECT_EQ(store.GetInt("controlstypeenum"), 2);
  EXPECT_TRUE(Marked(0));
}

TEST_F(SteeringSchemeTest, TiltIsNeverStoredAndUnknownSchemesChangeNothing) {
  Build();
  Seconds(kFrame);
  // Tilt leaves the buttons on screen and the stored number at 0.
  mobile->ChangeController(1);
  EXPECT_TRUE(DrivingSettings::useAccelerometerForSteering);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(store.GetInt("controlstypeenum"), 0);
  // 3 and -1 lie just outside the known range of 0 to 2. Tilt is on beforehand, so a fallback to
  // another scheme would show up as a cleared flag.
  mobile->ChangeController(3);
  mobile->ChangeController(-1);
  EXPECT_TRUE(DrivingSettings::useAccelerometerForSteering);
  EXPECT_EQ(store.GetInt("controlstypeenum"), 0);
}

TEST_F(SteeringSchemeTest, EachSchemeSteersWithItsOwnControl) {
  Build();
  Seconds(kFrame);
  // All three inputs are set at once and give different answers, 1, -0.5 and 0.5, so each result
  // tells which control was read.
  mobile->rightButton->SetPressed(true);
  mobile->steeringWheel->wheelAngle = -90;  // half left
  mobile->steeringWheel->returnSpeed = 0;
  // A sideways tilt of 0.25 must read as a steer of 0.5, twice its size.
  engine.input().SetAcceleration({0.25f, -1, 0});
  EXPECT_FLOAT_EQ(mobile->Read().steer, 1);
  mobile->ChangeController(2);
  EXPECT_FLOAT_EQ(mobile->Read().steer, -0.5f);
  mobile->ChangeController(1);
  EXPECT_FLOAT_EQ(mobile->Read().steer, 0.5f);
}

TEST_F(SteeringSchemeTest, OffTheMobileControlsTheOnScreenOnesGoAway) {
  Build();
  // The type changes after Build but before the first frame, so that frame already finds the
  // keyboard. The missing key at the end shows that no scheme was stored on the way.
  DrivingSettings::controllerType = ControllerType::Keyboard;  // as if no switch had run
  Seconds(kFrame);
  EXPECT_FALSE(mobile->enabled());
  // The widgets themselves are listed, since activeSelf ignores parents: hiding just SteerControl
  // would leave its Left and Right reporting active.
  for (const char* widget : {"GasAccel", "Brake", "Handbrake", "Boost", "GearSlider", "SteerControl/Left",
                             "SteerControl/Right", "ButtonControl/SteeringWheel"}) {
    EXPECT_FALSE(Find(widget)->activeSelf()) << widget;
  }
  EXPECT_FALSE(store.HasKey("controlstypeenum"));
}

}  // namespace
}  // namespace controlstest
