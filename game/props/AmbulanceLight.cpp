/*
 * Runs an endless coroutine that lights one entry of the list and sets the others to zero.
 */
#include "game/props/AmbulanceLight.h"

#include "platform/core/Register.h"
#include "platform/graphics/Light.h"

void AmbulanceLight::Start() { StartCoroutine(Cycle()); }

tr::Routine AmbulanceLight::Cycle() {
  // Three lights give 0, 1, 2, 0; an empty list stays at 0, which avoids a remainder by zero.
  for (size_t current = 0;; current = lights.empty() ? 0 : (current + 1) % lights.size()) {
    for (size_t i = 0; i < lights.size(); ++i) {
      if (lights[i]) lights[i]->intensity = i == current ? intensityOfLights : 0;
    }
    co_await tr::WaitForSeconds(lightDelay);
  }
}

TR_REGISTER(AmbulanceLight, tr::Component) {
  r.Field("lights", &AmbulanceLight::lights);
  r.Field("lightDelay", &AmbulanceLight::lightDelay);
  r.Field("intensityOfLights", &AmbulanceLight::intensityOfLights);
}
