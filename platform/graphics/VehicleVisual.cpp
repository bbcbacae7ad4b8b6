/*
 * Assembles a vehicle from scaled unit shapes, each a child object of the vehicle, with hub bars
 * as children of their wheel. Heights stack upwards from the axle: body, then cabin, with the
 * lamps placed relative to the body. Wheel positions come from WheelCentres, and the returned
 * VehicleParts points at objects that live in the vehicle's world.
 */
#include "platform/graphics/VehicleVisual.h"

#include <string>

#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/WheelVisual.h"

namespace tr {

namespace {

// The mesh is expected to be a unit shape, so the local scale is the part's size.
Object* Part(Object& parent, const char* partName, const Mesh& mesh, Color color, Vec3 position, Vec3 size) {
  Object* part = parent.world().CreateObject(partName, &parent);
  part->transform.SetLocalPosition(position);
  part->transform.SetLocalScale(size);
  part->AddComponent<MeshRenderer>(&mesh, &Material::Colored(color));
  return part;
}

WheelVisual* Wheel(Object& vehicle, const char* wheelName, Vec3 position, const VehicleLook& look) {
  float diameter = look.wheelRadius * 2;
  // Width goes on x because the unit wheel's axle lies along x; the other two axes take the
  // diameter.
  Object* wheel = Part(vehicle, wheelName, UnitWheel(), look.wheelColor, position, {look.wheelWidth, diameter, diameter});
  // Two crossed bars across the hub make the spin visible.
  Part(*wheel, "Hub", UnitBox(), look.hubColor, {}, {1.06f, 0.8f, 0.14f});
  // Sizes here are fractions of the wheel, whose scale the bars inherit: 1.06 lets them stick out
  // 3% of the width on each side.
  Part(*wheel, "Hub", UnitBox(), look.hubColor, {}, {1.06f, 0.14f, 0.8f});
  auto* visual = wheel->AddComponent<WheelVisual>();
  visual->radius = look.wheelRadius;
  // WheelVisual places the wheel relative to this, so it has to equal the position given to Part
  // or the wheel would jump on its first update.
  visual->restPosition = position;
  return visual;
}

}  // namespace

// With the default look the front left wheel is at (-0.8, 0, 1.3).
std::array<Vec3, 4> WheelCentres(const VehicleLook& look) {
  float halfBase = look.wheelBase * 0.5f, halfTrack = look.trackWidth * 0.5f, y = look.axleHeight;
  return {Vec3{-halfTrack, y, halfBase}, Vec3{halfTrack, y, halfBase}, Vec3{-halfTrack, y, -halfBase},
          Vec3{halfTrack, y, -halfBase}};
}

std::array<Object*, 4> VehicleParts::WheelObjects() const {
  std::array<Object*, 4> objects{};
  for (size_t i = 0; i < wheels.size(); ++i) objects[i] = wheels[i] ? &wheels[i]->gameObject() : nullptr;
  return objects;
}

VehicleParts BuildVehicleVisual(Object& vehicle, const VehicleLook& look) {
  VehicleParts parts;
  float bodyY = look.axleHeight + look.bodyLift + look.bodySize.y * 0.5f;
  parts.body = Part(vehicle, "Body", UnitBox(), look.bodyColor, {0, bodyY, 0}, look.bodySize);
  // Half of both heights puts the cabin's floor on the body's roof: by default 0.475 + 0.525 =
  // 1.0.
  float cabinY = bodyY + (look.bodySize.y + look.cabinSize.y) * 0.5f;
  parts.cabin = Part(vehicle, "Cabin", UnitBox(), look.cabinColor, {0, cabinY, look.cabinShift}, look.cabinSize);

  float frontZ = look.bodySize.z * 0.5f, lampX = look.bodySize.x * 0.32f;
  Vec3 lampSize{look.bodySize.x * 0.2f, look.bodySize.y * 0.25f, 0.05f};
  for (float side : {-1.0f, 1.0f}) {
    Part(vehicle, "Headlight", UnitBox(), {1, 0.95f, 0.75f, 1}, {side * lampX, bodyY + 0.08f, frontZ}, lampSize);
    Part(vehicle, "Taillight", UnitBox(), {0.85f, 0.05f, 0.05f, 1}, {side * lampX, bodyY + 0.08f, -frontZ}, lampSize);
  }

  std::array<Vec3, 4> centres = WheelCentres(look);
  for (size_t i = 0; i < centres.size(); ++i) parts.wheels[i] = Wheel(vehicle, kWheelNames[i], centres[i], look);
  return parts;
}

}  // namespace tr
