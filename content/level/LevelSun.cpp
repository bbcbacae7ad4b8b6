/*
 * Copies a level's own light colour and intensity onto the scene's sun on enable, doing nothing
 * without a sun.
 */
#include "content/level/LevelSun.h"

#include "platform/graphics/Light.h"

namespace content {

TR_REGISTER(LevelSun, tr::Component) {
  r.Field("color", &LevelSun::color);
  r.Field("intensity", &LevelSun::intensity);
}

void LevelSun::OnEnable() {
  tr::Light* sun = tr::Light::Sun();
  if (!sun) return;
  sun->color = color;
  sun->intensity = intensity;
}

}  // namespace content
