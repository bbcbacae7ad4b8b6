#pragma once
// Press feedback of a held button (the pedals): it shrinks while a finger is
// on it and springs back to full size when let go, on real time.
#include "platform/core/Component.h"
#include "platform/core/Easing.h"
#include "platform/core/Register.h"
#include "platform/ui/PointerHandler.h"

class ButtonAnimation : public tr::Component, public tr::PointerHandler {
  TR_COMPONENT(ButtonAnimation)

 public:
  tr::Ease effectType = tr::Ease::InQuad;
  int Direction = 0;  // kept for scene data; nothing reads it

  bool pressed = false;

  int EaseNumber() const;
  void SetEaseNumber(int value);

  void OnPointerDown(const tr::PointerEvent& event) override;
  void OnPointerUp(const tr::PointerEvent& event) override;
  void OnDisable() override { pressed = false; }
  void Update() override;

 private:
  bool shownDown_ = false;
};
