/*
 * Registers the picture's settings by name; fillAmount goes through its setter, so NaN and
 * out-of-range values are corrected.
 */
#include "platform/ui/Image.h"

namespace tr {

TR_REGISTER(Image, Graphic) {
  r.Field("sprite", &Image::sprite);
  r.Field("type", &Image::type);
  r.Field("fillMethod", &Image::fillMethod);
  r.Field("fillOrigin", &Image::fillOrigin);
  r.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
  r.Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace tr
