/*
 * Turns the held on-screen widgets into one drive record per frame and hands it to writer_, which
 * passes it to the player's vehicles. Start either hides the widgets and switches the component
 * off, or restores the stored scheme through ChangeController. That method sets two shared flags
 * in DrivingSettings, and ReadSteer consults them every frame, so a new scheme takes effect at the
 * next Read.
 */
#include "game/camera_controls/MobileControls.h"

#include <initializer_list>
#include <string>

#include "game/camera_controls/DrivingButton.h"
#include "game/camera_controls/DrivingSettings.h"
#include "game/camera_controls/SteeringWheel.h"
#include "game/state/GameEnum.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"

namespace {

// An unassigned button counts as released, so a scene may leave one out.
float Held(const DrivingButton* button) { return button ? button->Amount() : 0.0f; }

void Show(tr::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Hide(const tr::Component* widget) {
  if (widget) widget->gameObject().SetActive(false);
}

}  // namespace

void MobileControls::Start() {
  if (DrivingSettings::controllerType != ControllerType::Mobile) {
    HideWidgets();
    SetEnabled(false);
    return;
  }
  if (brakePedal) brakeStartPosition = brakePedal->transform().position();
  int stored = GameEnum::controlsTypeEnum();
  // Any other stored number leaves the steering flags and both groups as they are.
  if (stored == kButtonsScheme || stored == kWheelScheme) ChangeController(stored);
}

void MobileControls::HideWidgets() {
  for (const tr::Component* widget : std::initializer_list<const tr::Component*>{
           gasPedal, brakePedal, leftButton, rightButton, steeringWheel, handbrakeButton, boostButton, gearSlider}) {
    Hide(widget);
  }
}

void MobileControls::ChangeController(int scheme) {
  switch (scheme) {
    case kButtonsScheme:
      DrivingSettings::useAccelerometerForSteering = false;
      DrivingSettings::useSteeringWheelForSteering = false;
      Show(SteerControl, true);
      Show(ButtonControl, false);
      break;
    case kTiltScheme:
      DrivingSettings::useAccelerometerForSteering = true;
      DrivingSettings::useSteeringWheelForSteering = false;
      // Returns before the store below, so choosing tilt keeps the button or wheel scheme stored
      // earlier.
      return;
    case kWheelScheme:
      DrivingSettings::useAccelerometerForSteering = false;
      DrivingSettings::useSteeringWheelForSteering = true;
      Show(ButtonControl, true);
      Show(SteerControl, false);
      break;
    default:
      tr::Log::Warn("steering scheme " + std::to_string(scheme) + " does not exist; the controls stay as they are");
      return;
  }
  GameEnum::SetControlsTypeEnum(scheme);
}

float MobileControls::ReadSteer() const {
  // The wheel flag is tested first and wins if both are set. A missing wheel steers 0; it does not
  // fall back to tilt or buttons.
  if (DrivingSettings::useSteeringWheelForSteering) return steeringWheel ? steeringWheel->Steer() : 0.0f;
  // At the default sensitivity of 2, a reading of 0.25 steers 0.5. A reading of 0.8 gives 1.6,
  // which is left for Clamped in Read to deal with.
  if (DrivingSettings::useAccelerometerForSteering) return tr::Input::acceleration().x * tiltSensitivity;
  // Equal amounts on both buttons cancel out to 0.
  return Held(rightButton) - Held(leftButton);
}

tr::DriveInput MobileControls::Read() const {
  tr::DriveInput in;
  in.throttle = Held(gasPedal);
  in.brake = Held(brakePedal);
  in.steer = ReadSteer();
  in.handbrake = Held(handbrakeButton);
  return in.Clamped();
}

// Runs on idle frames too: the writer learns of a release only by being given the all-zero record.
void MobileControls::Update() { writer_.Write(Read()); }

// A pedal held while the controls go away must not leave the car driving.
void MobileControls::OnDisable() { writer_.Write(tr::DriveInput()); }

TR_REGISTER(MobileControls, tr::Component) {
  r.Field("gasPedal", &MobileControls::gasPedal);
  r.Field("brakePedal", &MobileControls::brakePedal);
  r.Field("leftButton", &MobileControls::leftButton);
  r.Field("rightButton", &MobileControls::rightButton);
  r.Field("steeringWheel", &MobileControls::steeringWheel);
  r.Field("handbrakeButton", &MobileControls::handbrakeButton);
  r.Field("boostButton", &MobileControls::boostButton);
  r.Field("gearSlider", &MobileControls::gearSlider);
  r.Field("SteerControl", &MobileControls::SteerControl);
  r.Field("ButtonControl", &MobileControls::ButtonControl);
  r.Field("brakeStartPosition", &MobileControls::brakeStartPosition);
  r.Field("tiltSensitivity", &MobileControls::tiltSensitivity);
  r.Op("ChangeController", &MobileControls::ChangeController);
}
