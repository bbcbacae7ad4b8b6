#pragma once
// A value between minValue and maxValue, picked by pressing or dragging along
// the widget from left (min) to right (max). The value always stays within
// min..max: changing either bound re-clamps it, and any change of the value,
// by code, by reflection or by the pointer, runs onValueChanged.
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace tr {

class Slider : public Selectable {
  TR_COMPONENT(Slider)

 public:
  WidgetEvent<float> onValueChanged;

  float value() const { return value_; }
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // 0..1 between the bounds, for the renderer's fill and handle.
  float normalizedValue() const;

  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool value);
  void SetNormalizedValue(float fraction);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Set(float value, bool notify);
  float Constrain(float value) const;
  void FollowPointer(const PointerEvent& event);

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
};

}  // namespace tr
