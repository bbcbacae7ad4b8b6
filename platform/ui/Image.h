#pragma once
// A picture in the widget's rectangle, tinted by its colour. A Filled image
// shows only fillAmount of itself (progress bars, radial timers), growing from
// fillOrigin: for Horizontal 0 = left, 1 = right; for Vertical 0 = bottom,
// 1 = top; for Radial360 0 = bottom, 1 = right, 2 = top, 3 = left, clockwise.
#include "platform/core/Asset.h"
#include "platform/ui/CheckedNumber.h"
#include "platform/ui/Graphic.h"

namespace tr {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  TR_COMPONENT(Image)

 public:
  const Sprite* sprite = nullptr;  // none: a plain rectangle of the colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float value) { fillAmount_ = Clamp01(CheckedNumber(value, 0, "fill amount")); }

 private:
  float fillAmount_ = 1;
};

}  // namespace tr

TR_ENUM(tr::ImageType, {"Simple", 0}, {"Filled", 1})
TR_ENUM(tr::FillMethod, {"Horizontal", 0}, {"Vertical", 1}, {"Radial360", 2})
