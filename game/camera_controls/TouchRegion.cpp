/*
 * Records presses and releases from the pointer events as two flags and publishes itself through
 * the static Instance, where OrbitView reads ControlsPressed. Awake sets Instance, so the region
 * that wakes last is the one read.
 */
#include "game/camera_controls/TouchRegion.h"

#include "platform/core/Register.h"
#include "platform/input/Input.h"

TouchRegion* TouchRegion::Instance = nullptr;

void TouchRegion::Awake() { Instance = this; }

void TouchRegion::Update() {
  if (tr::Input::touchCount() <= 1) ControlsReleased = false;
}

void TouchRegion::OnPointerDown(const tr::PointerEvent& /*event*/) { ControlsPressed = true; }

void TouchRegion::OnPointerUp(const tr::PointerEvent& /*event*/) {
  ControlsPressed = false;
  ControlsReleased = true;
}

TR_REGISTER(TouchRegion, tr::Component) {
  r.Instance(&TouchRegion::Instance);
  r.Field("ControlsPressed", &TouchRegion::ControlsPressed);
  r.Field("ControlsReleased", &TouchRegion::ControlsReleased);
}
