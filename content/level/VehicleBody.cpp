#include "content/level/VehicleBody.h"

#include <algorithm>

#include "content/level/CourseStart.h"
#include "platform/core/Object.h"
#include "platform/graphics/Mesh.h"
#include "content/model/VehicleModeller.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "content/sound/VehicleSounds.h"

namespace content {

namespace {

constexpr float kShellBottom = -0.25f;  // the shell's underside below the origin
constexpr float kTallShell = 1.6f;      // taller shells ride on bigger wheels
constexpr float kAngularDrag = 0.3f;
constexpr float kGravity = 9.81f;
// The path followers corner at up to 0.9 g; tyres with this grip hold that with room to spare.
constexpr float kTyreGrip = 1.3f;

void SizeRunningGear(tr::VehicleTuning& tuning, const BodyOutline& outline) {
  tuning.wheelBase = std::clamp(outline.size.z * 0.6f, 2.4f, 3.6f);
  tuning.track = outline.size.x - 0.3f;
  tuning.wheelRadius = outline.size.y > kTallShell ? 0.4f : 0.35f;
  tuning.tyreGrip = kTyreGrip;
}

// The drawn parts under the body; the headlight beams stay on the map, past the car's icon.
void LeaveOffMap(const tr::Object& vehicle) {
  for (tr::Object* part : vehicle.children()) {
    if (part->name == "HeadlightBeams") continue;
    part->SetLayer(kOffMapLayer);
    LeaveOffMap(*part);
  }
}

void Draw(tr::Object& body, const BodyOutline& outline, const tr::VehicleTuning& tuning, tr::VehicleController& car) {
  tr::VehicleLook look;
  float axle = tuning.wheelRadius - RestHeight(tuning);  // wheel centres at rest, below the origin
  look.bodySize = {outline.size.x, outline.size.y * 0.55f, outline.size.z};
  look.cabinSize = {outline.size.x * 0.85f, outline.size.y * 0.45f, outline.size.z * 0.5f};
  look.bodyLift = kShellBottom - axle;
  look.wheelRadius = tuning.wheelRadius;
  look.wheelBase = tuning.wheelBase;
  look.trackWidth = tuning.track;
  look.axleHeight = axle;
  look.bodyColor = outline.colour;
  tr::VehicleParts parts = BuildVehicleModel(body, {outline.shape, look});
  // The wheels follow the chassis's wheel poses for the picture alone: where nothing draws, they are
  // not handed over, and the controller's late update has nothing to place.
  if (!tr::Mesh::drawing) return;
  for (tr::Object* wheel : parts.WheelObjects()) car.wheelVisuals.push_back(wheel);
  LeaveOffMap(body);
}

}  // namespace

float RestHeight(const tr::VehicleTuning& tuning) {
  // Each wheel's spring carries a quarter of the car: stiffness is per unit of chassis mass.
  float sag = kGravity / (4 * tuning.suspensionStiffness);
  return -tuning.wheelHeight + tuning.suspensionRest - sag + tuning.wheelRadius;
}

tr::VehicleController& FitVehicle(tr::Object& body, const BodyOutline& outline) {
  body.SetLayer(kVehicleLayer);
  auto* shell = body.AddComponent<tr::BoxCollider>();
  shell->size = outline.size;
  shell->center = {0, kShellBottom + outline.size.y * 0.5f, 0};
  auto* rigidbody = body.AddComponent<tr::Rigidbody>();
  rigidbody->SetMass(outline.mass);
  rigidbody->SetAngularDrag(kAngularDrag);
  auto* car = body.AddComponent<tr::VehicleController>();
  car->maxSpeed = outline.topSpeed;
  SizeRunningGear(car->tuning, outline);
  Draw(body, outline, car->tuning, *car);
  body.AddComponent<VehicleSounds>();
  return *car;
}

}  // namespace content
