#include "platform/render/FogUniforms.h"

#include <epoxy/gl.h>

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

void SetFogUniforms(int modeUniform, int paramsUniform, int colorUniform) {
  glUniform1i(modeUniform, CurrentFogMode());
  glUniform3f(paramsUniform, RenderSettings::fogDensity, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
  Color fog = RenderSettings::fogColor;
  glUniform3f(colorUniform, fog.r, fog.g, fog.b);
}

}  // namespace tr
