#include "content/model/VehicleModeller.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/look/ProceduralTextures.h"
#include "content/model/MeshKit.h"
#include "content/model/VehicleParts.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshWriter.h"
#include "platform/graphics/WheelVisual.h"
#include "content/model/VehicleLamps.h"

namespace content {

namespace {

constexpr int kTyreSegments = 14;
constexpr int kSpokes = 5;

std::string MeshKey(const VehicleDesign& d) {
  const tr::VehicleLook& l = d.look;
  char key[160];
  std::snprintf(key, sizeof key, "vehicle %d %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f", static_cast<int>(d.shape),
                l.bodySize.x, l.bodySize.y + l.cabinSize.y, l.bodySize.z, l.axleHeight + l.bodyLift, l.wheelRadius,
                l.wheelBase, l.trackWidth, l.axleHeight);
  return key;
}

tr::Object* Holder(tr::Object& parent, const char* name, const tr::Mesh& mesh, const tr::Material& material,
                   tr::Vec3 position = {}) {
  tr::Object* part = parent.world().CreateObject(name, &parent);
  part->transform.SetLocalPosition(position);
  part->AddComponent<tr::MeshRenderer>(&mesh, &material);
  return part;
}

// Tyre and rim about the wheel's own x axis, shared by every wheel of that size.
struct WheelMeshes {
  const tr::Mesh* tyre;
  const tr::Mesh* rim;
};

WheelMeshes WheelMeshesOf(float radius, float width) {
  char key[64];
  std::snprintf(key, sizeof key, "wheel %.2f %.2f", radius, width);
  tr::Mesh& tyre = tr::Mesh::Get(std::string(key) + " tyre");
  tr::Mesh& rim = tr::Mesh::Get(std::string(key) + " rim");
  if (tyre.vertices.empty()) {
    float half = width * 0.5f;
    MeshKit tyreKit(tyre);
    tyreKit.Cylinder({-half, 0, 0}, {half, 0, 0}, radius, kTyreSegments);
    tyreKit.Finish();
    MeshKit rimKit(rim);
    float face = half + 0.012f, hub = radius * 0.2f, reach = radius * 0.64f;
    rimKit.Cylinder({-face - 0.01f, 0, 0}, {face + 0.01f, 0, 0}, hub, 8);
    for (int i = 0; i < kSpokes; ++i) {
      float a = static_cast<float>(i) * 360.0f / kSpokes * tr::kDegToRad;
      tr::Vec3 out{0, std::cos(a), std::sin(a)}, across{0, -std::sin(a), std::cos(a)};
      tr::Vec3 w = across * (radius * 0.07f), in = out * (hub * 0.5f), tip = out * reach;
      tr::Vec3 x{face, 0, 0};
      rimKit.Block({in - w - x, in + w - x, tip + w - x, tip - w - x, in - w + x, in + w + x, tip + w + x,
                    tip - w + x});
    }
    rimKit.Finish();
  }
  return {&tyre, &rim};
}

tr::WheelVisual* Wheel(tr::Object& vehicle, const char* name, tr::Vec3 position, const tr::VehicleLook& look) {
  tr::Object* wheel = vehicle.world().CreateObject(name, &vehicle);
  wheel->transform.SetLocalPosition(position);
  WheelMeshes meshes = WheelMeshesOf(look.wheelRadius, look.wheelWidth);
  Holder(*wheel, "Tyre", *meshes.tyre, VehicleMaterial(VehiclePart::Tyre, look.bodyColor));
  Holder(*wheel, "Rim", *meshes.rim, VehicleMaterial(VehiclePart::Rim, look.bodyColor));
  auto* visual = wheel->AddComponent<tr::WheelVisual>();
  visual->radius = look.wheelRadius;
  visual->restPosition = position;
  return visual;
}

// A pool of light on the road ahead, shown at night.
tr::Object* Beams(tr::Object& vehicle, const tr::VehicleLook& look) {
  char key[96];
  float ground = look.axleHeight - look.wheelRadius + 0.06f, front = look.bodySize.z * 0.5f, w = look.bodySize.x * 0.5f;
  std::snprintf(key, sizeof key, "headlight beam %.2f %.2f %.2f", w, front, ground);
  tr::Mesh& mesh = tr::Mesh::Get(key);
  if (mesh.vertices.empty()) {
    tr::MeshWriter out(mesh);
    out.Quad({-w, ground, front}, {w, ground, front}, {w * 3.2f, ground, front + 18}, {-w * 3.2f, ground, front + 18},
             {0, 1, 0});
    out.Finish();
  }
  tr::Material& light = tr::Material::Get("headlight beam");
  light.color = {1, 1, 1, 0.9f};
  light.unlit = true;
  light.mainTexture = TextureOf(SurfaceTexture::Beam);
  tr::Object* beams = Holder(vehicle, "HeadlightBeams", mesh, light);
  beams->GetComponent<tr::MeshRenderer>()->castShadows = false;
  beams->SetActive(false);
  return beams;
}

// The tail lamps get a material of the vehicle's own, so they light up when it brakes.
tr::Material& TailLamps(const tr::Object& vehicle) {
  tr::Material& lamps = tr::Material::Get("tail lamps " + vehicle.name);
  lamps.unlit = true;
  return lamps;
}

}  // namespace

tr::VehicleParts BuildVehicleModel(tr::Object& vehicle, const VehicleDesign& design) {
  const tr::VehicleLook& look = design.look;
  std::string key = MeshKey(design);
  VehiclePartMeshes meshes = VehiclePartMeshesOf(key);
  if (meshes.Empty()) ModelVehicleBody(meshes, design);

  tr::VehicleParts parts;
  for (size_t i = 0; i < meshes.parts.size(); ++i) {
    const tr::Mesh* mesh = meshes.parts[i];
    if (mesh->vertices.empty()) continue;
    auto part = static_cast<VehiclePart>(i);
    const tr::Material& material =
        part == VehiclePart::TailLamp ? TailLamps(vehicle) : VehicleMaterial(part, look.bodyColor);
    tr::Object* holder = Holder(vehicle, VehiclePartName(part), *mesh, material);
    if (part == VehiclePart::Paint) parts.body = holder;
    if (part == VehiclePart::Glass) parts.cabin = holder;
  }
  auto* lamps = vehicle.AddComponent<VehicleLamps>();
  lamps->tailLamps = &TailLamps(vehicle);
  lamps->tailLamps->color = lamps->dim;
  lamps->beams = Beams(vehicle, look);
  std::array<tr::Vec3, 4> centres = tr::WheelCentres(look);
  for (size_t i = 0; i < centres.size(); ++i) parts.wheels[i] = Wheel(vehicle, tr::kWheelNames[i], centres[i], look);
  return parts;
}

}  // namespace content
