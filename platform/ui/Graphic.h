#pragma once
// The drawable part of a widget: a colour, and whether it catches pointers.
// Its opacity is the colour's alpha, so alpha tweens and cross-fades work on
// any text or image without knowing which it is.
//
// A cross-fade runs as a routine of this component: the first step applies in
// the CrossFadeAlpha call itself (with the current frame's delta), then one
// step in each later frame's routine step, after every frame step. Like any
// routine it keeps running while the component is disabled and stops (where it
// is) when the object is deactivated.
#include "platform/core/Component.h"
#include "platform/core/Fadable.h"
#include "platform/core/Register.h"
#include "platform/ui/CheckedNumber.h"

namespace tr {

class Graphic : public Component, public Fadable {
  TR_COMPONENT(Graphic)

 public:
  bool raycastTarget = true;

  Color color() const { return color_; }
  // The alpha is clamped to 0..1; RGB is kept as given.
  void SetColor(Color value);

  float Opacity() const override { return color_.a; }
  void SetOpacity(float value) override { color_.a = Clamp01(CheckedNumber(value, 0, "opacity")); }

  // Fades the opacity to `alpha` over `duration` seconds (unscaled ones when
  // ignoreTimeScale). A new cross-fade stops the previous one; a duration of 0,
  // or an inactive widget, sets the end value at once.
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  bool IsCrossFading() const { return fade_.IsRunning(); }

 private:
  Routine CrossFade(float from, float to, float duration, bool ignoreTimeScale);

  Color color_ = Color::White();
  RoutineHandle fade_;
};

}  // namespace tr
