/*
 * Two delayed calls open and close a time window, and Update pushes the object's body while it is
 * open.
 */
#include "game/props/Testing2.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float kForce = 50000;
constexpr float kRadius = 10000;
constexpr float kUpward = 300;
}  // namespace

void Testing2::Start() {
  // Both delays count from Start, so the push lasts 5 - 3 = 2 seconds.
  Invoke("StartBlast", 3);
  Invoke("StopBlast", 5);
}

void Testing2::Update() {
  if (!explodeNow) return;
  // Without a rigid body the window passes with no effect.
  if (auto* body = gameObject().GetComponent<tr::Rigidbody>()) {
    body->AddExplosionForce(kForce, transform().position(), kRadius, kUpward);
  }
}

TR_REGISTER(Testing2, tr::Component) {
  r.Field("explodeNow", &Testing2::explodeNow);
  r.Op("StartBlast", &Testing2::StartBlast);
  r.Op("StopBlast", &Testing2::StopBlast);
}
