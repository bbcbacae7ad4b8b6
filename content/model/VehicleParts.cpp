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
  bool lamp;  // unlit: lamps and signs light themselves
};

// Indexed by VehiclePart; paint's colour is the vehicle's own, the tail lamps' dim or braking.
constexpr std::array<PartLook, 11> kLooks{{
    {{1, 1, 1, 1}, false},                // paint
    {{0.16f, 0.24f, 0.32f, 1}, false},    // glass
    {{0.07f, 0.07f, 0.08f, 1}, false},    // trim
    {{1.0f, 0.96f, 0.80f, 1}, true},      // head lamps
    {{0.55f, 0.04f, 0.04f, 1}, true},     // tail lamps
    {{0.86f, 0.87f, 0.88f, 1}, false},    // cargo
    {{1.0f, 0.80f, 0.15f, 1}, true},      // amber
    {{1.0f, 0.12f, 0.10f, 1}, true},      // red
    {{0.15f, 0.35f, 1.0f, 1}, true},      // blue
    {{0.05f, 0.05f, 0.055f, 1}, false},   // tyre
    {{0.78f, 0.79f, 0.82f, 1}, false},    // rim
}};

// A part's place in its palette: the parts of the same palette before it in the table.
constexpr int SwatchOf(VehiclePart part) {
  auto index = static_cast<size_t>(part);
  int place = 0;
  for (size_t i = 0; i < index; ++i) place += kLooks[i].lamp == kLooks[index].lamp;
  return place;
}

constexpr int SwatchCount(bool lamps) {
  int count = 0;
  for (const PartLook& look : kLooks) count += look.lamp == lamps;
  return count;
}

constexpr int kBodySwatches = SwatchCount(false);
constexpr int kLampSwatches = SwatchCount(true);
constexpr tr::Color kBrakingTailLamps{1.0f, 0.22f, 0.16f, 1};

const PartLook& LookOf(VehiclePart part) { return kLooks[static_cast<size_t>(part)]; }

// The swatches of one palette in order: every part of that palette, in table order.
std::vector<tr::Color> PaletteColours(bool lamps) {
  std::vector<tr::Color> colours;
  for (const PartLook& look : kLooks) {
    if (look.lamp == lamps) colours.push_back(look.colour);
  }
  return colours;
}

}  // namespace

bool IsLamp(VehiclePart part) { return LookOf(part).lamp; }

tr::Vec2 VehicleSwatch(VehiclePart part) {
  int count = IsLamp(part) ? kLampSwatches : kBodySwatches;
  return SwatchCentre(SwatchOf(part), count, count);
}

const tr::Material& VehicleBodyMaterial(tr::Color paint) {
  char name[64];
  std::snprintf(name, sizeof name, "vehicle paint %.3f %.3f %.3f", paint.r, paint.g, paint.b);
  std::vector<tr::Color> colours = PaletteColours(false);
  colours[static_cast<size_t>(SwatchOf(VehiclePart::Paint))] = {paint.r, paint.g, paint.b, 1};
  tr::Material& material = tr::Material::Get(name);
  material.mainTexture = SwatchPicture(name, colours, kBodySwatches);
  return material;
}

const tr::Sprite* VehicleLampPicture(bool braking) {
  std::vector<tr::Color> colours = PaletteColours(true);
  if (braking) colours[static_cast<size_t>(SwatchOf(VehiclePart::TailLamp))] = kBrakingTailLamps;
  return SwatchPicture(braking ? "vehicle lamps braking" : "vehicle lamps", colours, kLampSwatches);
}

bool VehicleMeshes::Empty() const { return body->vertices.empty() && lamps->vertices.empty(); }

VehicleMeshes VehicleMeshesOf(const std::string& key) {
  return {&tr::Mesh::Get(key + " body"), &tr::Mesh::Get(key + " lamps")};
}

}  // namespace content
