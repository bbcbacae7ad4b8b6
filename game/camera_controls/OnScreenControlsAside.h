#pragma once
// On the desktop the phone-style driving buttons only cover the road while
// the player drives with the keyboard or a controller: they fade out on the
// first driving key or stick movement and come back on the next touch or
// click. They stay tappable while faded, so a tap always reaches them.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class CanvasGroup;
}

class OnScreenControlsAside : public tr::Component {
  TR_COMPONENT(OnScreenControlsAside)

 public:
  static constexpr float kStickDeadZone = 0.2f;
  // One group per driving widget: the controls popup and the HUD stay as they are.
  std::vector<tr::CanvasGroup*> controls;
  bool aside = false;

  void Update() override;

 private:
  static bool DrivingWithoutTouch();
  static bool Touched();
};
