// What the on-screen controls do to the player's vehicle: the pedals and
// the keyboard write its DriveInput record (and leave it alone when idle),
// a press wakes the AI, the gear slider's three positions, the pedal sound
// (held back in reverse) and the pedals' press feedback.
#include <gtest/gtest.h>

#include "tests/game/camera_controls/ControlsTestKit.h"
#include "game/camera_controls/ButtonAnimation.h"
#include "game/camera_controls/ControllsSound.h"
#include "game/camera_controls/DrivingButton.h"
#include "game/camera_controls/GearSelector.h"
#include "game/camera_controls/MobileControls.h"
#include "game/level/GameManager.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"

namespace controlstest {
namespace {

// Runs one frame after Build, so the components have had their first frame before a test touches a
// control.
class DrivingInputTest : public ControlsRig {
 protected:
  void SetUp() override {
    Build();
    Seconds(kFrame);
  }
  // Goes to the sound component alone. The DrivingButton on the same object is not pressed, so the
  // sound tests don't drive the car.
  void Down(DrivingButton* button) { button->gameObject().GetComponent<ControllsSound>()->OnPointerDown({}); }
  void Up(DrivingButton* button) { button->gameObject().GetComponent<ControllsSound>()->OnPointerUp({}); }
};

// A pedal reaches the vehicle through the next frame's update, which is why a frame follows each
// change. Letting go must write 0 back, not just stop writing.
TEST_F(DrivingInputTest, HeldPedalsDriveThePlayerAndNotTheAi) {
  mobile->gasPedal->SetPressed(true);
  mobile->handbrakeButton->SetPressed(true);
  Seconds(kFrame);
  EXPECT_FLOAT_EQ(player->input.throttle, 1);
  EXPECT_FLOAT_EQ(player->input.handbrake, 1);
  EXPECT_FLOAT_EQ(rival->input.throttle, 0);
  mobile->gasPedal->SetPressed(false);
  mobile->handbrakeButton->SetPressed(false);
  Seconds(kFrame);
  EXPECT_FLOAT_EQ(player->input.throttle, 0);
  EXPECT_FLOAT_EQ(player->input.handbrake, 0);
}

TEST_F(DrivingInputTest, IdleControlsLeaveTheRecordToOtherDrivers) {
  player->input.throttle = 0.5f;  // a script or the autopilot drives
  player->input.steer = -0.25f;
  // Twelve frames with no control in use: writing zeros on any of them would wipe out the values
  // set above.
  Seconds(0.2);
  EXPECT_FLOAT_EQ(player->input.throttle, 0.5f);
  EXPECT_FLOAT_EQ(player->input.steer, -0.25f);
}

// The vertical axis is split by sign, so -1 becomes brake 1 with throttle 0, while the horizontal
// axis goes to steer as it is. When the axes return to 0 the record is set back to 0 as well.
TEST_F(DrivingInputTest, TheKeyboardDrivesTheSameRecord) {
  engine.input().SetAxis("Vertical", -1);
  engine.input().SetAxis("Horizontal", 0.5f);
  Seconds(kFrame);
  EXPECT_FLOAT_EQ(player->input.brake, 1);
  EXPECT_FLOAT_EQ(player->input.throttle, 0);
  EXPECT_FLOAT_EQ(player->input.steer, 0.5f);
  engine.input().SetAxis("Vertical", 0);
  engine.input().SetAxis("Horizontal", 0);
  Seconds(kFrame);
  EXPECT_FLOAT_EQ(player->input.brake, 0);
  EXPECT_FLOAT_EQ(player->input.steer, 0);
}

TEST_F(DrivingInputTest, APedalHeldAsTheControlsHideLetsGo) {
  mobile->gasPedal->SetPressed(true);
  Seconds(kFrame);
  Controls()->SetActive(false);
  // No frame runs between hiding the controls and this check, so the hiding itself has to release
  // the pedal and clear the throttle.
  EXPECT_FLOAT_EQ(player->input.throttle, 0);
}

TEST_F(DrivingInputTest, EveryDrivingButtonPressWakesTheAi) {
  for (DrivingButton* button : {mobile->brakePedal, mobile->leftButton, mobile->boostButton}) {
    // Reset for every button, so each one has to set the flag by itself.
    level->startAiController = false;
    button->OnPointerDown({});
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(level->startAiController) << button->gameObject().name;
    button->OnPointerUp({});
    EXPECT_FALSE(button->pressed());
  }
}

// One slider move and its result. Position 0 is first gear, 1 the middle and 2 reverse; the
// vehicle reports reverse as gear -1.
struct GearCase {
  float slider;
  int position;
  int gear;  // of the player's vehicle afterwards
  bool reverse;
};

TEST_F(DrivingInputTest, TheGearSliderPicksFirstDriveOrReverse) {
  // Start in reverse so that each step shows its own effect.
  mobile->gearSlider->SetValue(1);
  ASSERT_EQ(player->gear(), -1);
  // The values probe the borders: 0 exactly is first gear, 0.01 to 0.5 the middle, and 0.51
  // already reverse. Each case starts from the gear the last one left, so 0.01 after reverse keeps
  // gear -1 while the flag goes false.
  for (GearCase c : {GearCase{0.3f, 1, -1, false},  // the middle changes no gear, only the flag
                     GearCase{0, 0, 1, false}, GearCase{0.5f, 1, 1, false}, GearCase{0.51f, 2, -1, true},
                     GearCase{0.01f, 1, -1, false}}) {
    // Set to the opposite of the expected value, so the check passes only if this slider move
    // wrote the flag.
    level->isReverse = !c.reverse;
    mobile->gearSlider->SetValue(c.slider);
    GearSelector* selector = mobile->gearSlider->gameObject().GetComponent<GearSelector>();
    EXPECT_EQ(selector->gearPosition, c.position) << c.slider;
    EXPECT_EQ(player->gear(), c.gear) << c.slider;
    EXPECT_EQ(level->isReverse, c.reverse) << c.slider;
  }
  // Choosing a gear by hand switches the player's car to semi-automatic; the AI car keeps its own
  // mode and gear.
  EXPECT_TRUE(player->tuning.semiAutomatic);
  EXPECT_FALSE(rival->tuning.semiAutomatic);
  EXPECT_EQ(rival->gear(), 1);
}

TEST_F(DrivingInputTest, TheSameGearPositionAgainDoesNothing) {
  mobile->gearSlider->SetValue(0.2f);
  // Planted as a marker: a real change to the middle would set the flag to false, so finding it
  // still true shows that moving from 0.2 to 0.4 was ignored.
  level->isReverse = true;
  mobile->gearSlider->SetValue(0.4f);  // still the middle
  EXPECT_TRUE(level->isReverse);
}

// The refusal covers the whole change: the gear, the switch to semi-automatic and the level's
// reverse flag all stay as they were.
TEST_F(DrivingInputTest, ACarThatCannotBeControlledKeepsItsGear) {
  player->canControl = false;
  mobile->gearSlider->SetValue(1);
  EXPECT_EQ(player->gear(), 1);
  EXPECT_FALSE(player->tuning.semiAutomatic);
  EXPECT_FALSE(level->isReverse);
}

TEST_F(DrivingInputTest, APedalSoundsWhileHeld) {
  Down(mobile->gasPedal);
  ASSERT_EQ(audio.plays.size(), 1u);
  EXPECT_EQ(audio.plays[0].clip, "pedal");
  EXPECT_FALSE(audio.plays[0].loop);
  Up(mobile->gasPedal);
  EXPECT_EQ(audio.stops.size(), 1u);
  Down(mobile->gasPedal);
  EXPECT_EQ(audio.plays.size(), 2u);  // once per press
}

// The press ends at 1.5 s, before the two-second wait is over. The extra second runs past that
// mark, so a delayed start that the release failed to cancel would be heard.
TEST_F(DrivingInputTest, InReverseAShortPressIsSilent) {
  level->isReverse = true;
  Down(mobile->gasPedal);
  Seconds(1.5);
  Up(mobile->gasPedal);
  Seconds(1);
  EXPECT_TRUE(audio.plays.empty());
}

// Checked at 1.9 s and 2.1 s, either side of the two-second wait. The clip loops here, unlike the
// single play of a forward press.
TEST_F(DrivingInputTest, InReverseAHeldPedalLoopsAfterTwoSeconds) {
  level->isReverse = true;
  Down(mobile->gasPedal);
  Seconds(1.9);
  EXPECT_TRUE(audio.plays.empty());
  Seconds(0.2);
  ASSERT_EQ(audio.plays.size(), 1u);
  EXPECT_TRUE(audio.plays[0].loop);
}

TEST_F(DrivingInputTest, WithoutTheGasAccelObjectReverseSoundsAtOnce) {
  // The object is looked up by name, so renaming it is enough to make it missing; the wait in
  // reverse is then skipped.
  Find("GasAccel")->name = "Gas";
  level->isReverse = true;
  Down(mobile->brakePedal);
  EXPECT_EQ(audio.plays.size(), 1u);
}

TEST_F(DrivingInputTest, AHeldPedalShrinksAndSpringsBackWhenLetGo) {
  tr::Object& pedal = mobile->gasPedal->gameObject();
  auto* feedback = pedal.GetComponent<ButtonAnimation>();
  feedback->OnPointerDown({});
  Seconds(0.5);
  float held = pedal.transform.localScale().x;
  EXPECT_LT(held, 1);
  // The shrink is bounded: even after half a second the pedal keeps at least 0.9 of its size.
  EXPECT_GE(held, 0.9f);
  feedback->OnPointerUp({});
  // Two frames are enough for the full size to return, on both axes.
  Seconds(2 * kFrame);
  EXPECT_FLOAT_EQ(pedal.transform.localScale().x, 1);
  EXPECT_FLOAT_EQ(pedal.transform.localScale().y, 1);
}

}  // namespace
}  // namespace controlstest
