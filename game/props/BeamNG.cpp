/*
 * Swaps cameras and slows game time when an object tagged Player enters the trigger, then undoes
 * both in RestoreView, which runs through a delayed Invoke.
 */
#include "game/props/BeamNG.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"

namespace {
constexpr float kSlowScale = 0.3f;
constexpr float kSlowSeconds = 1;  // of game time: about 3.3 s of real time
}  // namespace

// Kept from the start, so that ShowEffect can switch the camera back on after making its object
// inactive.
void BeamNG::Start() { cam = tr::Camera::main(); }

void BeamNG::ShowEffect(bool effect) {
  if (cam) cam->gameObject().SetActive(!effect);
  if (effectCam) effectCam->SetActive(effect);
}

void BeamNG::OnTriggerEnter(tr::Collider& other) {
  if (other.gameObject().tag != "Player") return;
  ShowEffect(true);
  tr::Time::SetTimeScale(kSlowScale);
  Invoke("RestoreView", kSlowSeconds);
}

void BeamNG::RestoreView() {
  ShowEffect(false);
  tr::Time::SetTimeScale(1);
}

TR_REGISTER(BeamNG, tr::Component) {
  r.Field("cam", &BeamNG::cam);
  r.Field("effectCam", &BeamNG::effectCam);
  r.Op("RestoreView", &BeamNG::RestoreView);
}
