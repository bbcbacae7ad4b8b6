#include "game/camera_controls/DrivingButton.h"

#include "game/level/GameManager.h"

namespace {

// The first throttle of the attempt lets the AI vehicle go, when a level runs.
void LetAiGo() {
  if (GameManager::_instance) GameManager::_instance->EnableAiControlls();
}

}  // namespace

void DrivingButton::SetPressed(bool value) {
  if (value && !pressed_) LetAiGo();
  pressed_ = value;
}

void DrivingButton::OnPointerDown(const tr::PointerEvent&) {
  pressed_ = true;
  LetAiGo();
}

void DrivingButton::OnPointerUp(const tr::PointerEvent&) { pressed_ = false; }

TR_REGISTER(DrivingButton, tr::Component) {
  r.Property("pressed", &DrivingButton::pressed, &DrivingButton::SetPressed);
}
