/*
 * Reads the global fog settings at the time of each call, and lets CurrentFogMode choose the mode
 * for both the uniforms and the distance.
 */
#include "platform/render/FogUniforms.h"

#include <epoxy/gl.h>

#include <cmath>
#include <limits>

#include "platform/graphics/RenderSettings.h"

namespace tr {

int CurrentFogMode() {
  if (!RenderSettings::fog) return 0;
  switch (RenderSettings::fogMode) {
    case FogMode::Linear: return 1;
    case FogMode::Exponential: return 2;
    case FogMode::ExponentialSquared: return 3;
  }
  return 0;
}

float FullyFoggedDistance() {
  constexpr float kHidden = 9.21f;  // -ln(1e-4): what an exponential must reach to leave 1/10000
  float density = RenderSettings::fogDensity;
  switch (CurrentFogMode()) {
    case 1: return RenderSettings::fogEndDistance;
    case 2: return density > 0 ? kHidden / density : std::numeric_limits<float>::infinity();
    // Solves (density * d)² = 9.21: density 0.01 gives about 303, against 921 for the plain
    // exponential.
    case 3: return density > 0 ? std::sqrt(kHidden) / density : std::numeric_limits<float>::infinity();
    default: return std::numeric_limits<float>::infinity();
  }
}

void SetFogUniforms(int modeUniform, int paramsUniform, int colorUniform) {
  // glUniform calls write to the program in use, so the caller must bind the shader first.
  glUniform1i(modeUniform, CurrentFogMode());
  glUniform3f(paramsUniform, RenderSettings::fogDensity, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
  Color fog = RenderSettings::fogColor;
  glUniform3f(colorUniform, fog.r, fog.g, fog.b);
}

}  // namespace tr
