/*
 * Stores steer, spin and suspension values from Roll, Set or direct writes, and LateUpdate poses
 * the wheel from them when they differ from the last applied.
 */
#include "platform/graphics/WheelVisual.h"

#include "platform/core/Object.h"

namespace tr {

TR_REGISTER(WheelVisual, Component) {
  r.Field("steerAngle", &WheelVisual::steerAngle);
  r.Field("spinAngle", &WheelVisual::spinAngle);
  r.Field("suspension", &WheelVisual::suspension);
  r.Field("radius", &WheelVisual::radius);
  r.Field("restPosition", &WheelVisual::restPosition);
}

void WheelVisual::Roll(float distance) {
  // A radius near zero would make the division blow up, so the spin stays as it is.
  if (radius <= 1e-4f) return;
  // Distance over radius is in radians: 0.35 m on a 0.35 m wheel adds about 57.3 degrees.
  spinAngle = WrapAngle360(spinAngle + distance / radius * kRadToDeg);
}

void WheelVisual::Set(float steerDegrees, float spinDegrees, float suspensionOffset) {
  steerAngle = steerDegrees;
  spinAngle = WrapAngle360(spinDegrees);
  suspension = suspensionOffset;
}

void WheelVisual::LateUpdate() {
  Vec3 wanted{steerAngle, spinAngle, suspension};
  if (wanted == applied_) return;
  applied_ = wanted;
  // Yaw(steer) * Pitch(spin): steer about the car's up axis, then roll about the axle.
  transform().SetLocalRotation(Quat::Euler(spinAngle, steerAngle, 0));
  transform().SetLocalPosition(restPosition + Vec3{0, suspension, 0});
}

}  // namespace tr
