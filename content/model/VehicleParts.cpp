#include "content/model/VehicleParts.h"

#include <array>
#include <cstdio>
#include <vector>

#include "content/look/Swatches.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace content {

namespace {

struct PartLook {
  tr::Color colour;
  bool lamp;   // unlit: lamps and signs light themselves
  int swatch;  // its place in its palette
};

// Indexed by VehiclePart; paint's colour is the vehicle's own, the tail lamps' dim or braking.
constexpr std::array<PartLook, 11> kLooks{{
    {{1, 1, 1, 1}, false, 0},
    {{0.16f, 0.24f, 0.32f, 1}, false, 1},
    {{0.07f, 0.07f, 0.08f, 1}, false, 2},
    {{1.0f, 0.96f, 0.80f, 1}, true, 0},
    {{0.55f, 0.04f, 0.04f, 1}, true, 1},
    {{0.86f, 0.87f, 0.88f, 1}, false, 3},
    {{1.0f, 0.80f, 0.15f, 1}, true, 2},
    {{1.0f, 0.12f, 0.10f, 1}, true, 3},
    {{0.15f, 0.35f, 1.0f, 1}, true, 4},
    {{0.05f, 0.05f, 0.055f, 1}, false, 4},
    {{0.78f, 0.79f, 0.82f, 1}, false, 5},
}};
constexpr int kBodySwatches = 6;
constexpr int kLampSwatches = 5;
constexpr tr::Color kBrakingTailLamps{1.0f, 0.22f, 0.16f, 1};

const PartLook& LookOf(VehiclePart part) { return kLooks[static_cast<size_t>(part)]; }

// The swatches of one palette in order: every part of that palette at its place.
std::vector<tr::Color> PaletteColours(bool lamps, int count) {
  std::vector<tr::Color> colours(static_cast<size_t>(count));
  for (const PartLook& look : kLooks) {
    if (look.lamp == lamps) colours[static_cast<size_t>(look.swatch)] = look.colour;
  }
  return colours;
}

}  // namespace

bool IsLamp(VehiclePart part) { return LookOf(part).lamp; }

tr::Vec2 VehicleSwatch(VehiclePart part) {
  const PartLook& look = LookOf(part);
  int count = look.lamp ? kLampSwatches : kBodySwatches;
  return SwatchCentre(look.swatch, count, count);
}

const tr::Material& VehicleBodyMaterial(tr::Color paint) {
  char name[64];
  std::snprintf(name, sizeof name, "vehicle paint %.3f %.3f %.3f", paint.r, paint.g, paint.b);
  std::vector<tr::Color> colours = PaletteColours(false, kBodySwatches);
  colours[static_cast<size_t>(LookOf(VehiclePart::Paint).swatch)] = {paint.r, paint.g, paint.b, 1};
  tr::Material& material = tr::Material::Get(name);
  material.mainTexture = SwatchPicture(name, colours, kBodySwatches);
  return material;
}

const tr::Sprite* VehicleLampPicture(bool braking) {
  std::vector<tr::Color> colours = PaletteColours(true, kLampSwatches);
  if (braking) colours[static_cast<size_t>(LookOf(VehiclePart::TailLamp).swatch)] = kBrakingTailLamps;
  return SwatchPicture(braking ? "vehicle lamps braking" : "vehicle lamps", colours, kLampSwatches);
}

bool VehicleMeshes::Empty() const { return body->vertices.empty() && lamps->vertices.empty(); }

VehicleMeshes VehicleMeshesOf(const std::string& key) {
  return {&tr::Mesh::Get(key + " body"), &tr::Mesh::Get(key + " lamps")};
}

}  // namespace content
