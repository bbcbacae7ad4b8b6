#pragma once
// The scene-wide look: ambient colour, distance fog and the sky. Scene
// builders set these while building; Reset brings back the defaults a new
// scene starts from.
#include "platform/core/Math.h"
#include "platform/core/Register.h"

namespace tr {

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
  TR_HOLDER(RenderSettings)

 public:
  static Color ambientLight;
  static bool fog;
  static Color fogColor;
  static FogMode fogMode;
  static float fogDensity;        // exponential modes
  static float fogStartDistance;  // linear mode
  static float fogEndDistance;
  static const Material* skybox;  // a sky material; none: cameras clear to their background colour

  static void Reset();
  // How much of the fog colour covers a point at that distance (0..1).
  static float FogAmount(float distance);
};

}  // namespace tr

TR_ENUM(tr::FogMode, {"Linear", 0}, {"Exponential", 1}, {"ExponentialSquared", 2})
