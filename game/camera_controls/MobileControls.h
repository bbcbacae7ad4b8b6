#pragma once
// The on-screen driving controls: pedals, steer buttons or steering wheel
// (or the device tilt), handbrake, boost and the gear slider. It applies the
// player's steering scheme, remembered across runs:
//   0  steer buttons (group `SteerControl` shown, `ButtonControl` hidden), stored
//   1  device tilt (groups unchanged), not stored
//   2  steering wheel (group `ButtonControl` shown, `SteerControl` hidden), stored
// and turns what is held into the player's DriveInput record.
#include "game/camera_controls/PlayerDrive.h"
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Slider;
}
class DrivingButton;
class SteeringWheel;

class MobileControls : public tr::Component {
  TR_COMPONENT(MobileControls)

 public:
  DrivingButton* gasPedal = nullptr;
  DrivingButton* brakePedal = nullptr;
  DrivingButton* leftButton = nullptr;
  DrivingButton* rightButton = nullptr;
  SteeringWheel* steeringWheel = nullptr;
  DrivingButton* handbrakeButton = nullptr;
  DrivingButton* boostButton = nullptr;  // the cars carry no nitrous: held, it drives nothing
  tr::Slider* gearSlider = nullptr;
  tr::Object* SteerControl = nullptr;   // the steer buttons' group
  tr::Object* ButtonControl = nullptr;  // the steering wheel's group
  tr::Vec3 brakeStartPosition;          // the brake button's place when the controls started
  float tiltSensitivity = 2;            // steer per g of sideways tilt: full lock at half a g

  static constexpr int kButtonsScheme = 0;
  static constexpr int kTiltScheme = 1;
  static constexpr int kWheelScheme = 2;

  void ChangeController(int scheme);
  // What the held controls ask for this frame, under the current scheme.
  tr::DriveInput Read() const;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  float ReadSteer() const;
  void HideWidgets();

  DriveInputWriter writer_;
};
