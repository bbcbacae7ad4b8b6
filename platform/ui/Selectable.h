#pragma once
// The shared part of widgets a player operates: whether it is interactable,
// whether a pointer holds it down, and the tint the renderer puts on its
// target graphic for each state.
#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/ui/PointerHandler.h"

namespace tr {

class Graphic;

class Selectable : public Component, public PointerHandler {
  TR_COMPONENT(Selectable)

 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // what the renderer tints; none: the widget's own graphic
  Color normalColor = Color::White();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

  // Interactable, running, and not switched off by a canvas group above it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  // The tint for the current state: disabled, else pressed, else normal.
  Color TransitionColor() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace tr
