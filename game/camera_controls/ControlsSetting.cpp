/*
 * Translates the popup's choice into a scheme number for MobileControls and moves the check marks
 * to match. ControslType does both, while the first OnEnable only applies the wheel scheme and
 * leaves the marks as they are.
 */
#include "game/camera_controls/ControlsSetting.h"

#include "game/camera_controls/MobileControls.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

void ControlsSetting::OnEnable() {
  // Later openings return here, so reopening the popup keeps the scheme the player picked.
  if (openedBefore_) return;
  openedBefore_ = true;
  Apply(MobileControls::kWheelScheme);
}

void ControlsSetting::Mark(size_t index, bool shown) const {
  // A short list or an empty slot is skipped, so a popup without marks still switches the
  // controls.
  if (index < rightMark.size() && rightMark[index]) rightMark[index]->SetActive(shown);
}

void ControlsSetting::Apply(int scheme) const {
  if (mobileControls) mobileControls->ChangeController(scheme);
  else tr::Log::Warn("control settings have no driving controls to switch");
}

void ControlsSetting::ControslType(int index) {
  bool wheel = index == 0;
  Mark(0, wheel);
  Mark(1, !wheel);
  Apply(wheel ? MobileControls::kWheelScheme : MobileControls::kButtonsScheme);
}

void ControlsSetting::ClosePopup() { gameObject().SetActive(false); }

void ControlsSetting::OpenPopup() { gameObject().SetActive(true); }

TR_REGISTER(ControlsSetting, tr::Component) {
  r.Field("rightMark", &ControlsSetting::rightMark);
  r.Field("mobileControls", &ControlsSetting::mobileControls);
  r.Op("ControslType", &ControlsSetting::ControslType);
  r.Op("ClosePopup", &ControlsSetting::ClosePopup);
  r.Op("OpenPopup", &ControlsSetting::OpenPopup);
}
