#include "content/model/VehicleParts.h"

#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace content {

namespace {

struct PartLook {
  const char* name;
  tr::Color colour;
  bool unlit;  // lamps and signs light themselves
};

// Indexed by VehiclePart; paint's colour is the vehicle's own.
constexpr std::array<PartLook, 11> kLooks{{
    {"Body", {1, 1, 1, 1}, false},
    {"Cabin", {0.16f, 0.24f, 0.32f, 1}, false},
    {"Trim", {0.07f, 0.07f, 0.08f, 1}, false},
    {"Headlights", {1.0f, 0.96f, 0.80f, 1}, true},
    {"Taillights", {0.85f, 0.06f, 0.05f, 1}, true},
    {"Cargo", {0.86f, 0.87f, 0.88f, 1}, false},
    {"Sign", {1.0f, 0.80f, 0.15f, 1}, true},
    {"RedLamp", {1.0f, 0.12f, 0.10f, 1}, true},
    {"BlueLamp", {0.15f, 0.35f, 1.0f, 1}, true},
    {"Tyre", {0.05f, 0.05f, 0.055f, 1}, false},
    {"Rim", {0.78f, 0.79f, 0.82f, 1}, false},
}};

}  // namespace

const char* VehiclePartName(VehiclePart part) { return kLooks[static_cast<size_t>(part)].name; }

const tr::Material& VehicleMaterial(VehiclePart part, tr::Color paint) {
  if (part == VehiclePart::Paint) return tr::Material::Colored(paint);
  const PartLook& look = kLooks[static_cast<size_t>(part)];
  tr::Material& material = tr::Material::Get(std::string("vehicle ") + look.name);
  material.color = look.colour;
  material.unlit = look.unlit;
  return material;
}

bool VehiclePartMeshes::Empty() const {
  for (const tr::Mesh* mesh : parts) {
    if (!mesh->vertices.empty()) return false;
  }
  return true;
}

VehiclePartMeshes VehiclePartMeshesOf(const std::string& key) {
  VehiclePartMeshes meshes;
  for (size_t i = 0; i < kBodyParts; ++i) meshes.parts[i] = &tr::Mesh::Get(key + " " + kLooks[i].name);
  return meshes;
}

}  // namespace content
