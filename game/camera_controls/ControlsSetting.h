#pragma once
// The level screen's control-settings popup: two options, the steering wheel
// (check mark 0) and the steer buttons (check mark 1). Opening it the first
// time in a level puts the controls on the steering wheel.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

class MobileControls;

class ControlsSetting : public tr::Component {
  TR_COMPONENT(ControlsSetting)

 public:
  std::vector<tr::Object*> rightMark;  // 0: steering wheel option, 1: buttons option
  MobileControls* mobileControls = nullptr;

  // 0 picks the steering wheel; any other number the steer buttons.
  void ControslType(int index);
  void ClosePopup();
  // Bound to the controls' settings button.
  void OpenPopup();

  void OnEnable() override;

 private:
  void Mark(size_t index, bool shown) const;
  void Apply(int scheme) const;

  bool openedBefore_ = false;
};
