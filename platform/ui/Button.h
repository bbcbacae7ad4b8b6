#pragma once
// A push button: a click (pointer down and up over it) runs onClick, unless
// the button is not interactable.
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace tr {

class Button : public Selectable {
  TR_COMPONENT(Button)

 public:
  WidgetEvent<> onClick;

  // Runs onClick as a click would (and as little: nothing when not interactable).
  void Press();
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace tr
