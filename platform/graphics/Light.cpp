/*
 * Finds the light that acts as the sun by scanning the world's lights, and reads its direction
 * from the object's pose.
 */
#include "platform/graphics/Light.h"

#include <vector>

#include "platform/core/World.h"

namespace tr {

TR_REGISTER(Light, Component) {
  r.Field("type", &Light::type);
  r.Field("color", &Light::color);
  r.Field("intensity", &Light::intensity);
}

Light* Light::Sun() {
  // Kept between calls so its capacity is reused; the pointers are fetched anew each time.
  static std::vector<Component*> lights;
  lights.clear();
  CurrentWorld().ComponentsOfClass(StaticClass(), lights, false);
  for (Component* c : lights) {
    auto* light = static_cast<Light*>(c);
    if (light->enabled() && light->type == LightType::Directional) return light;
  }
  return nullptr;
}

Vec3 Light::Direction() const { return transform().forward(); }

}  // namespace tr
