/*
 * Scales a marker's sign by its opacity and registers that opacity as "alpha".
 */
#include "content/level/CourseMarker.h"

#include <cmath>

namespace content {

void CourseMarker::SetOpacity(float value) {
  // NaN or infinity counts as fully shown, so neither reaches the scale.
  opacity_ = std::isfinite(value) ? tr::Clamp01(value) : 1.0f;
  if (sign) sign->transform.SetLocalScale(fullScale * opacity_);
}

TR_REGISTER(CourseMarker, tr::Component) {
  r.Field("sign", &CourseMarker::sign);
  r.Field("fullScale", &CourseMarker::fullScale);
  r.Property("alpha", &CourseMarker::Opacity, &CourseMarker::SetOpacity);
}

}  // namespace content
