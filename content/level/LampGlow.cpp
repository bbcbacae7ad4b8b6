/*
 * Makes a lamp's mesh and a halo box follow the intensity of a point light. AddLampGlow wires the
 * light, the shared materials and the halo together once; from then on LateUpdate reads the
 * intensity and switches or scales them, without ever changing the light.
 */
#include "content/level/LampGlow.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"

namespace content {

namespace {

constexpr float kDimGlass = 0.3f;     // share of the colour the glass keeps while off
constexpr float kHaloAlpha = 0.45f;
constexpr float kHaloGrowth = 3.0f;   // the halo's size over the lamp's at full intensity

// One material per colour and use, shared by every lamp of that colour.
tr::Material& Glass(tr::Color colour, float share, float alpha, const char* use) {
  char name[64];
  // The name holds only the use and the colour to three decimals, not the share or alpha. A later
  // call with the same name overwrites the material for all its lamps, so one use must keep to one
  // share and alpha.
  std::snprintf(name, sizeof name, "lamp %s %.3f %.3f %.3f", use, colour.r, colour.g, colour.b);
  tr::Material& glass = tr::Material::Get(name);
  glass.color = {colour.r * share, colour.g * share, colour.b * share, alpha};
  glass.unlit = true;
  return glass;
}

}  // namespace

TR_REGISTER(LampGlow, tr::Component) {
  r.Field("light", &LampGlow::light);
  r.Field("halo", &LampGlow::halo);
  r.Field("fullIntensity", &LampGlow::fullIntensity);
}

void LampGlow::LateUpdate() {
  if (!light) return;
  // The floor keeps a zero full intensity from dividing by zero, and the clamp stops a brighter
  // light from growing the halo further. Intensity 1 of a full 2 gives level 0.5 and a halo twice
  // the lamp's size.
  float level = std::clamp(light->intensity / std::max(1e-3f, fullIntensity), 0.0f, 1.0f);
  if (lamp) lamp->material = level > 0 ? lit : unlitGlass;
  if (!halo) return;
  if (halo->activeSelf() != (level > 0)) halo->SetActive(level > 0);
  float size = 1 + (kHaloGrowth - 1) * level;
  halo->transform.SetLocalScale({size, size, size});
}

LampGlow& AddLampGlow(tr::World& world, tr::Object& lampObject, tr::Light& light, tr::Color colour) {
  auto* glow = lampObject.AddComponent<LampGlow>();
  glow->light = &light;
  glow->lit = &Glass(colour, 1, 1, "lit");
  glow->unlitGlass = &Glass(colour, kDimGlass, 1, "off");
  tr::Object* glass = lampObject.Child(0);
  if (glass) {
    glow->lamp = glass->GetComponent<tr::MeshRenderer>();
    glow->halo = world.CreateObject("Halo", glass);
    glow->halo->AddComponent<tr::MeshRenderer>(&tr::UnitBox(), &Glass(colour, 1, kHaloAlpha, "halo"));
    glow->halo->SetActive(false);
  }
  // The light's intensity at this moment becomes the full level, so set the light up before
  // fitting the glow.
  glow->fullIntensity = std::max(1e-3f, light.intensity);
  return *glow;
}

}  // namespace content
