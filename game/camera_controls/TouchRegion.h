#pragma once
// The transparent screen area that owns the orbit camera's touches: a press
// that starts here may turn the camera; presses on the driving buttons
// never do.
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

class TouchRegion : public tr::Component, public tr::PointerHandler {
  TR_COMPONENT(TouchRegion)

 public:
  static TouchRegion* Instance;
  bool ControlsPressed = false;   // from a pointer-down here until its pointer-up
  bool ControlsReleased = false;  // set by the pointer-up; cleared while at most one touch is down

  void Awake() override;
  void Update() override;
  void OnPointerDown(const tr::PointerEvent& event) override;
  void OnPointerUp(const tr::PointerEvent& event) override;
};
