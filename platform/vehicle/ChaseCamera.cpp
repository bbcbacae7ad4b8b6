/*
 * Each late update works out a spot behind and above the target, eases the camera towards it,
 * limits how far it trails, and then aims it. SetTarget makes the next update skip the easing.
 */
#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"

namespace tr {

void ChaseCamera::SetTarget(Object* value) {
  target = value;
  snapped_ = false;  // the first frame on a new target jumps straight behind it
}

void ChaseCamera::LateUpdate() {
  if (!target || target->IsDestroyed()) return;
  const Transform& t = target->transform;
  Vec3 back = t.forward();
  back = Vec3{back.x, 0, back.z}.Normalized();
  // A target facing straight up or down has no flat direction left, so world forward stands in.
  if (back.SqrLength() == 0) back = Vec3::Forward();
  Vec3 wanted = t.position() - back * distance + Vec3::Up() * height;
  // The exponential keeps the easing independent of frame rate: smoothing 6 at 1/60 s covers about
  // 9.5% of the gap.
  float blend = snapped_ ? 1.0f - std::exp(-smoothing * Time::deltaTime()) : 1.0f;
  Vec3 eased = Lerp(transform().position(), wanted, blend);
  Vec3 trail = eased - wanted;
  float behind = trail.Length(), most = std::max(mostLag, 0.0f);
  // Trailing 5 m with a limit of 2.5 halves the offset and keeps its direction. The divisor is
  // above zero because most is at least 0.
  if (behind > most) eased = wanted + trail * (most / behind);
  transform().SetPosition(eased);
  transform().LookAt(t.position() + Vec3::Up() * lookHeight);
  snapped_ = true;
}

TR_REGISTER(ChaseCamera, tr::Component) {
  r.Field("target", &ChaseCamera::target);
  r.Field("distance", &ChaseCamera::distance);
  r.Field("height", &ChaseCamera::height);
  r.Field("smoothing", &ChaseCamera::smoothing);
  r.Field("mostLag", &ChaseCamera::mostLag);
}

}  // namespace tr
