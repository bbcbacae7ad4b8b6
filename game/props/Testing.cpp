/*
 * Each physics step either stops the body's spin or adds torque to it, depending on its pitch.
 */
#include "game/props/Testing.h"

#include "platform/core/Register.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float kLevelDegrees = 5;
}

void Testing::FixedUpdate() {
  if (!rgb) return;
  float pitch = rgb->rotation().EulerAngles().x;  // read back in 0..360, so only 0..5 counts as level
  // Zeroing the whole angular velocity also ends any spin about y and z.
  if (pitch >= -kLevelDegrees && pitch <= kLevelDegrees) rgb->SetAngularVelocity({});
  else rgb->AddTorque({1, 0, 0}, tr::ForceMode::Acceleration);
}

TR_REGISTER(Testing, tr::Component) { r.Field("rgb", &Testing::rgb); }
