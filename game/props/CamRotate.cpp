/*
 * Places the object on a circle around the target in the late update, then turns it towards the
 * centre.
 */
#include "game/props/CamRotate.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"

void CamRotate::LateUpdate() {
  if (!target) return;
  float t = tr::Time::time();
  tr::Vec3 centre = target->transform.position();
  tr::Vec3 own = transform().position();
  // Sine on x and cosine on z start the circle on the +z side: at t = 0 the offset is (0,
  // distance).
  transform().SetPosition({centre.x + std::sin(t) * distance, own.y, centre.z + std::cos(t) * distance});
  transform().LookAt(centre);
}

TR_REGISTER(CamRotate, tr::Component) {
  r.Field("target", &CamRotate::target);
  r.Field("distance", &CamRotate::distance);
  r.Field("speed", &CamRotate::speed);
}
