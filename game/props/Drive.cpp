/*
 * Turns two input axes into a step forward and a turn each frame.
 */
#include "game/props/Drive.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

void Drive::Update() {
  float dt = tr::Time::deltaTime();
  // Scaling by dt ties movement to time: speed 10 at half axis moves 0.1 units in 0.02 s.
  transform().Translate(tr::Vec3::Forward() * (tr::Input::GetAxis("Vertical") * speed * dt), tr::Space::Self);
  transform().Rotate({0, tr::Input::GetAxis("Horizontal") * rotationSpeed * dt, 0}, tr::Space::Self);
}

TR_REGISTER(Drive, tr::Component) {
  r.Field("speed", &Drive::speed);
  r.Field("rotationSpeed", &Drive::rotationSpeed);
}
