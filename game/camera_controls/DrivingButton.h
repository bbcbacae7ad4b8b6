#pragma once
// One held button of the on-screen driving controls (gas, brake, steer left
// or right, handbrake, boost): down while a finger is on it. Every press
// also wakes the chained AI vehicle, which waits for the player to move off.
#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/ui/PointerHandler.h"

class DrivingButton : public tr::Component, public tr::PointerHandler {
  TR_COMPONENT(DrivingButton)

 public:
  bool pressed() const { return pressed_; }
  // Holds or lets go of the button as a finger would (scripts and tests).
  void SetPressed(bool value);
  // 1 while held, 0 otherwise: the button's share of its control.
  float Amount() const { return pressed_ && IsActiveAndEnabled() ? 1.0f : 0.0f; }

  void OnPointerDown(const tr::PointerEvent& event) override;
  void OnPointerUp(const tr::PointerEvent& event) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};
