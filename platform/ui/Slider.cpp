/*
 * Changes to the value go through Set, which constrains the number, stops if nothing changed, and
 * only then stores and announces it. The bound and whole-number setters store their own field
 * first, then pass the current value through Set again. The pointer path turns a screen position
 * into a fraction of the width and joins at SetNormalizedValue.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/CheckedNumber.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace tr {

TR_REGISTER(Slider, Selectable) {
  r.Property("value", &Slider::value, &Slider::SetValue);
  r.Property("minValue", &Slider::minValue, &Slider::SetMinValue);
  r.Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue);
  r.Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers);
  r.Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue);
}

float Slider::Constrain(float value) const {
  float clamped = Clamp(CheckedNumber(value, minValue_, "slider value"), minValue_, maxValue_);
  return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
  float constrained = Constrain(value);
  // Compared after constraining, so small drags do not call listeners again: in whole numbers 3.2
  // and 3.4 both give 3.
  if (constrained == value_) return;
  value_ = constrained;
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float value) {
  minValue_ = CheckedNumber(value, minValue_, "slider minValue");
  // With max 10 and value 1, raising min to 2 moves the value to 2 and notifies.
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = CheckedNumber(value, maxValue_, "slider maxValue");
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  float range = maxValue_ - minValue_;
  // Equal bounds would divide by zero, so they read as 0.
  return range == 0 ? 0 : Clamp01((value_ - minValue_) / range);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(CheckedNumber(fraction, 0, "slider normalizedValue")));
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) { FollowPointer(event); }

void Slider::FollowPointer(const PointerEvent& event) {
  // Checked here as well because a drag can continue after the widget is switched off.
  if (!IsInteractable()) return;
  Vec2 screen = EventSystem::current ? EventSystem::current->screenSize : Canvas::kReferenceResolution;
  Rect rect = RectTransform::SpaceOf(gameObject(), screen).ScreenRect();
  if (rect.width <= 0) return;
  // With the left edge at 100 and a width of 200, a pointer at 150 gives 0.25; positions past
  // either end are clamped by SetNormalizedValue.
  SetNormalizedValue((event.position.x - rect.x) / rect.width);
}

}  // namespace tr
