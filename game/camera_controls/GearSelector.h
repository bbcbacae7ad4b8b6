#pragma once
// The dashboard gear slider's hook into the gearbox. The slider's value
// (0..1) picks a position p = ceiling(2 x value): 0 first gear, 1 drive on as
// it is, 2 reverse. A new position puts every vehicle the player controls
// into semi-automatic gearing and shifts it, and tells the level controller
// whether the player is reversing.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class GearSelector : public tr::Component {
  TR_COMPONENT(GearSelector)

 public:
  int gearPosition = 0;  // the position last applied

  static int PositionOf(float sliderValue);
  // Bound to the slider's value change.
  void ChangeGear(float sliderValue);
};
