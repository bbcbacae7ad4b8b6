#include "game/camera_controls/DrivingButton.h"

#include "game/state/LiveCall.h"

void DrivingButton::SetPressed(bool value) {
  if (value && !pressed_) CallIfLive("GameManager", "EnableAiControlls");
  pressed_ = value;
}

void DrivingButton::OnPointerDown(const tr::PointerEvent&) {
  pressed_ = true;
  CallIfLive("GameManager", "EnableAiControlls");
}

void DrivingButton::OnPointerUp(const tr::PointerEvent&) { pressed_ = false; }

TR_REGISTER(DrivingButton, tr::Component) {
  r.Property("pressed", &DrivingButton::pressed, &DrivingButton::SetPressed);
}
