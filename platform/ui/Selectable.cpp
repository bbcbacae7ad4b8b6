/*
 * Keeps the press flag and derives the tint from it on each call instead of storing a colour. A
 * press counts only while the widget is interactable, but a release clears it regardless.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace tr {

TR_REGISTER(Selectable, Component) {
  r.Field("interactable", &Selectable::interactable);
  r.Field("targetGraphic", &Selectable::targetGraphic);
  r.Field("normalColor", &Selectable::normalColor);
  r.Field("pressedColor", &Selectable::pressedColor);
  r.Field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Color Selectable::TransitionColor() const {
  // Tested before the press, so a widget switched off while held shows disabledColor.
  if (!IsInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
  if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) { pressed_ = false; }

}  // namespace tr
