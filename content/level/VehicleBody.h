#pragma once
// Fits out a vehicle's physics body: its box collider, mass, running gear
// sized to the body, the vehicle controller and the drawn car. The body's
// origin rides at the wheel mounts, so every vehicle's centre of mass sits
// low whatever the height of its shell.
#include "content/model/VehicleShapes.h"
#include "platform/core/Math.h"

namespace tr {
class Object;
class VehicleController;
struct VehicleTuning;
}  // namespace tr

namespace content {

struct BodyOutline {
  tr::Vec3 size;    // width, height, length of the shell
  float mass = 1200;
  tr::Color colour;
  float topSpeed = 200;  // km/h
  VehicleShape shape = VehicleShape::Sedan;
};

inline constexpr float kDropOnPlacing = 0.05f;  // vehicles are put down this much above their rest height

// Adds the parts to `body` (on the chain's layer) and returns its controller.
tr::VehicleController& FitVehicle(tr::Object& body, const BodyOutline& outline);
// The origin's height above the road once the suspension has settled.
float RestHeight(const tr::VehicleTuning& tuning);

}  // namespace content
