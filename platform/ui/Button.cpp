/*
 * Sends clicks and code-driven presses through the same interactable check before listeners run.
 */
#include "platform/ui/Button.h"

namespace tr {

TR_REGISTER(Button, Selectable) { r.Op("Press", &Button::Press); }

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { Press(); }

}  // namespace tr
