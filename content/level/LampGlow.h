#pragma once
// Shows a lamp's point light on the lamp itself, since the renderer lights
// the scene with the sun alone: the lamp's mesh glows in the light's colour
// while the light is on (dim glass while it is off), and a halo around it
// grows and fades with the light's intensity. The emergency lights' flashing
// reads on screen through it.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Light;
class Material;
class MeshRenderer;
class Object;
class World;
}  // namespace tr

namespace content {

class LampGlow : public tr::Component {
  TR_COMPONENT(LampGlow)

 public:
  tr::Light* light = nullptr;           // the light whose intensity shows
  tr::MeshRenderer* lamp = nullptr;     // the lamp's glass
  tr::Material* lit = nullptr;          // the glass while the light is on
  tr::Material* unlitGlass = nullptr;   // and while it is off
  tr::Object* halo = nullptr;           // shown while the light is on, scaled with it
  float fullIntensity = 2;              // the intensity the halo has its full size at

  void LateUpdate() override;
};

// Fits `lampObject` (a course block: its first child draws it) with a glow for `light` in `colour`.
LampGlow& AddLampGlow(tr::World& world, tr::Object& lampObject, tr::Light& light, tr::Color colour);

}  // namespace content
