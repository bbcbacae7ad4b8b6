/*
 * Keeps one set of look values for the whole program, registers them by name and works out fog
 * cover from them. The values outlive a scene, so without Reset the last scene's look carries over
 * into the next. FogAmount reads the fields afresh on each call.
 */
#include "platform/graphics/RenderSettings.h"

#include <cmath>

#include "platform/graphics/Material.h"

namespace tr {

Color RenderSettings::ambientLight{0.45f, 0.47f, 0.52f, 1};
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1};
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0;
float RenderSettings::fogEndDistance = 300;
const Material* RenderSettings::skybox = nullptr;

TR_REGISTER_HOLDER(RenderSettings) {
  r.StaticField("ambientLight", &RenderSettings::ambientLight);
  r.StaticField("fog", &RenderSettings::fog);
  r.StaticField("fogColor", &RenderSettings::fogColor);
  r.StaticField("fogMode", &RenderSettings::fogMode);
  r.StaticField("fogDensity", &RenderSettings::fogDensity);
  r.StaticField("fogStartDistance", &RenderSettings::fogStartDistance);
  r.StaticField("fogEndDistance", &RenderSettings::fogEndDistance);
  r.StaticField("skybox", &RenderSettings::skybox);
}

// Repeats the initial values above, so a changed default belongs in both places.
void RenderSettings::Reset() {
  ambientLight = {0.45f, 0.47f, 0.52f, 1};
  fog = false;
  fogColor = {0.5f, 0.5f, 0.5f, 1};
  fogMode = FogMode::ExponentialSquared;
  fogDensity = 0.01f;
  fogStartDistance = 0;
  fogEndDistance = 300;
  skybox = nullptr;
}

float RenderSettings::FogAmount(float distance) {
  if (!fog) return 0;
  distance = std::fmax(distance, 0.0f);
  switch (fogMode) {
    case FogMode::Linear: {
      float span = fogEndDistance - fogStartDistance;
      // A zero or reversed span cannot be divided by, so fog becomes a hard step at
      // fogEndDistance.
      if (span <= 1e-6f) return distance >= fogEndDistance ? 1.0f : 0.0f;
      // With start 0 and end 300, a point at 75 gets 0.25.
      return Clamp01((distance - fogStartDistance) / span);
    }
    case FogMode::Exponential:
      return Clamp01(1.0f - std::exp(-fogDensity * distance));
    case FogMode::ExponentialSquared: {
      // With density 0.01, distance 100 gives d = 1 and about 0.63 cover.
      float d = fogDensity * distance;
      return Clamp01(1.0f - std::exp(-d * d));
    }
  }
  return 0;
}

}  // namespace tr
