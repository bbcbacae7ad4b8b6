// The phone-style driving buttons on the desktop: a driving key or a stick
// fades them out, a touch or a click brings them back; the controls popup
// button and the HUD are never touched.
#include <gtest/gtest.h>

#include "game/camera_controls/DrivingButton.h"
#include "game/camera_controls/MobileControls.h"
#include "game/camera_controls/OnScreenControlsAside.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "tests/game/camera_controls/ControlsTestKit.h"

namespace controlstest {
namespace {

class OnScreenControlsAsideTest : public ControlsRig {
 protected:
  void SetUp() override {
    Build();
    Seconds(0.1);
  }
  float Alpha(const tr::Object& widget) const { return tr::CanvasGroup::GroupAlpha(widget); }
  float GasAlpha() const { return Alpha(mobile->gasPedal->gameObject()); }
  void Press(tr::Key key) {
    engine.input().SetKey(key, true);
    Seconds(0.05);
    engine.input().SetKey(key, false);
    Seconds(0.05);
  }
  void Click() {
    engine.input().SetMouseButton(0, true);
    Seconds(0.05);
    engine.input().SetMouseButton(0, false);
    Seconds(0.05);
  }
};

TEST_F(OnScreenControlsAsideTest, KeysPutTheButtonsAsideAndAClickBringsThemBack) {
  EXPECT_FLOAT_EQ(GasAlpha(), 1);
  for (tr::Key key : {tr::Key::Up, tr::Key::D, tr::Key::Space}) {
    Press(key);
    EXPECT_FLOAT_EQ(GasAlpha(), 0) << static_cast<int>(key);
    EXPECT_FLOAT_EQ(Alpha(*mobile->SteerControl), 0);
    EXPECT_FLOAT_EQ(Alpha(mobile->gearSlider->gameObject()), 0);
    EXPECT_FLOAT_EQ(Alpha(*Find("ControlsSettingButton")), 1);  // not a driving button
    Click();
    EXPECT_FLOAT_EQ(GasAlpha(), 1);
  }
}

TEST_F(OnScreenControlsAsideTest, AStickPutsThemAsideAndATouchBringsThemBack) {
  engine.input().SetAxis("Horizontal", 0.1f);  // inside the dead zone: a resting stick
  Seconds(0.05);
  EXPECT_FLOAT_EQ(GasAlpha(), 1);
  engine.input().SetAxis("Horizontal", -0.8f);
  Seconds(0.05);
  EXPECT_FLOAT_EQ(GasAlpha(), 0);
  engine.input().SetAxis("Horizontal", 0);
  Seconds(0.05);
  EXPECT_FLOAT_EQ(GasAlpha(), 0);  // letting go of the stick keeps them aside
  tr::Touch touch;
  touch.phase = tr::TouchPhase::Began;
  engine.input().SetTouches({touch});
  Seconds(0.05);
  engine.input().SetTouches({});
  EXPECT_FLOAT_EQ(GasAlpha(), 1);
}

}  // namespace
}  // namespace controlstest
