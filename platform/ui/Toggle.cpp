/*
 * Flips the state on a click while interactable; setting the state it already has runs no
 * listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace tr {

TR_REGISTER(Toggle, Selectable) {
  r.Property("isOn", &Toggle::isOn, &Toggle::SetIsOn);
  r.Field("graphic", &Toggle::graphic);
}

void Toggle::SetIsOn(bool value) {
  if (isOn_ == value) return;
  // Stored first, so a listener that reads isOn() sees the new state.
  isOn_ = value;
  onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace tr
