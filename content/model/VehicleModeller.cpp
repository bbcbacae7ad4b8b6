/*
 * Assembles a vehicle from shared meshes and materials fetched by name. A mesh is modelled only
 * while it is still empty, so later vehicles with the same key reuse the first one's geometry, and
 * colour comes from the material instead. The body, lamps, beams and wheels become child objects,
 * and a VehicleLamps component on the vehicle then switches the lamp picture and the beams.
 */
#include "content/model/VehicleModeller.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "content/look/ProceduralTextures.h"
#include "content/model/MeshKit.h"
#include "content/model/VehicleLamps.h"
#include "content/model/VehicleParts.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshWriter.h"
#include "platform/graphics/WheelVisual.h"

namespace content {

namespace {

constexpr int kTyreSegments = 14;
constexpr int kSpokes = 5;

std::string MeshKey(const VehicleDesign& d) {
  const tr::VehicleLook& l = d.look;
  char key[160];
  // Body and cabin heights go in as one sum because the modeller uses only their total: 0.8 + 0.6
  // and 0.9 + 0.5 both read 1.40. Paint is left out, as it does not alter the geometry.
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

// Tyre and rim about the wheel's own x axis in one mesh on the body's palette, shared by every wheel of that size.
const tr::Mesh& WheelMesh(float radius, float width) {
  char key[64];
  std::snprintf(key, sizeof key, "wheel %.2f %.2f", radius, width);
  tr::Mesh& mesh = tr::Mesh::Get(key);
  // A filled mesh is returned as it stands; modelling again would append a second wheel to it.
  if (!mesh.vertices.empty()) return mesh;
  float half = width * 0.5f;
  MeshKit kit(mesh);
  kit.Paint(VehicleSwatch(VehiclePart::Tyre));
  kit.Cylinder({-half, 0, 0}, {half, 0, 0}, radius, kTyreSegments);
  kit.Paint(VehicleSwatch(VehiclePart::Rim));
  // The rim's face lies 0.012 beyond the tyre's side and the hub 0.01 further, so neither is
  // hidden by the tyre.
  float face = half + 0.012f, hub = radius * 0.2f, reach = radius * 0.64f;
  kit.Cylinder({-face - 0.01f, 0, 0}, {face + 0.01f, 0, 0}, hub, 8);
  for (int i = 0; i < kSpokes; ++i) {
    float a = static_cast<float>(i) * 360.0f / kSpokes * tr::kDegToRad;
    tr::Vec3 out{0, std::cos(a), std::sin(a)}, across{0, -std::sin(a), std::cos(a)};
    tr::Vec3 w = across * (radius * 0.07f), in = out * (hub * 0.5f), tip = out * reach;
    tr::Vec3 x{face, 0, 0};
    // Each spoke is one block from -face to face, right through the tyre, so the same mesh looks
    // right on either side of the vehicle. The corners keep to the order of BlockCorners.
    kit.Block({in - w - x, in + w - x, tip + w - x, tip - w - x, in - w + x, in + w + x, tip + w + x, tip - w + x});
  }
  return kit.Finish();
}

tr::WheelVisual* Wheel(tr::Object& vehicle, const char* name, tr::Vec3 position, const tr::VehicleLook& look) {
  tr::Object* wheel = vehicle.world().CreateObject(name, &vehicle);
  wheel->transform.SetLocalPosition(position);
  // The body's material is used because the tyre and rim swatches belong to its palette.
  Holder(*wheel, "Wheel", WheelMesh(look.wheelRadius, look.wheelWidth), VehicleBodyMaterial(look.bodyColor));
  auto* visual = wheel->AddComponent<tr::WheelVisual>();
  visual->radius = look.wheelRadius;
  visual->restPosition = position;
  return visual;
}

// A pool of light on the road ahead, shown at night.
tr::Object* Beams(tr::Object& vehicle, const tr::VehicleLook& look) {
  char key[96];
  // The wheel's lowest point plus 0.06, so the light lies just above the road: axle 0.35 and
  // radius 0.33 give 0.08.
  float ground = look.axleHeight - look.wheelRadius + 0.06f, front = look.bodySize.z * 0.5f, w = look.bodySize.x * 0.5f;
  std::snprintf(key, sizeof key, "headlight beam %.2f %.2f %.2f", w, front, ground);
  tr::Mesh& mesh = tr::Mesh::Get(key);
  if (mesh.vertices.empty()) {
    tr::MeshWriter out(mesh);
    // The pool starts as wide as the body at its front and spreads to 3.2 times that width 18
    // units ahead.
    out.Quad({-w, ground, front}, {w, ground, front}, {w * 3.2f, ground, front + 18}, {-w * 3.2f, ground, front + 18},
             {0, 1, 0});
    out.Finish();
  }
  // The name is fixed, so all vehicles share this material and each call sets the same values
  // again.
  tr::Material& light = tr::Material::Get("headlight beam");
  light.color = {1, 1, 1, 0.9f};
  light.unlit = true;
  light.mainTexture = TextureOf(SurfaceTexture::Beam);
  tr::Object* beams = Holder(vehicle, "HeadlightBeams", mesh, light);
  beams->GetComponent<tr::MeshRenderer>()->castShadows = false;
  // Starts hidden; VehicleLamps shows it once the ambient light is found dark.
  beams->SetActive(false);
  return beams;
}

// The lamps get a material of the vehicle's own, so its tail lamps light up when it brakes.
tr::Material& Lamps(const tr::Object& vehicle) {
  // The material is fetched by the vehicle's name, so names must differ for each vehicle's tail
  // lamps to follow its own brake.
  tr::Material& lamps = tr::Material::Get("lamps " + vehicle.name);
  lamps.unlit = true;
  lamps.mainTexture = VehicleLampPicture(false);
  return lamps;
}

}  // namespace

tr::VehicleParts BuildVehicleModel(tr::Object& vehicle, const VehicleDesign& design) {
  const tr::VehicleLook& look = design.look;
  std::string key = MeshKey(design);
  VehicleMeshes meshes = VehicleMeshesOf(key);
  // Must come before the holders below, which draw these same meshes.
  if (meshes.Empty()) ModelVehicleBody(meshes, design);

  tr::VehicleParts parts;
  parts.body = Holder(vehicle, "Body", *meshes.body, VehicleBodyMaterial(look.bodyColor));
  parts.cabin = parts.body;  // the glass is drawn with the body
  auto* lamps = vehicle.AddComponent<VehicleLamps>();
  // The component and the Lamps renderer must hold the same material, since braking is shown by
  // swapping that material's texture.
  lamps->lamps = &Lamps(vehicle);
  lamps->dim = VehicleLampPicture(false);
  lamps->braking = VehicleLampPicture(true);
  Holder(vehicle, "Lamps", *meshes.lamps, *lamps->lamps);
  lamps->beams = Beams(vehicle, look);
  std::array<tr::Vec3, 4> centres = tr::WheelCentres(look);
  // Names, centres and parts.wheels share one index, so their orders must agree.
  for (size_t i = 0; i < centres.size(); ++i) parts.wheels[i] = Wheel(vehicle, tr::kWheelNames[i], centres[i], look);
  return parts;
}

}  // namespace content
