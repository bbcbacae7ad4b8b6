#pragma once
// An on/off switch: a click flips isOn. The renderer shows `graphic` (the
// check mark) only while it is on.
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace tr {

class Toggle : public Selectable {
  TR_COMPONENT(Toggle)

 public:
  Graphic* graphic = nullptr;
  WidgetEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Runs onValueChanged when the state changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool isOn_ = true;
};

}  // namespace tr
