#pragma once
// Builds what a vehicle looks like under its object: a body, a cabin, lights
// and four wheels that steer and spin. A vehicle controller may pose the
// wheel objects itself (hand it WheelObjects()); otherwise whoever drives the
// car sets each wheel's WheelVisual. The vehicle faces +z; wheel centres sit
// at axleHeight above the object's origin. The defaults match the physics
// layer's default running gear (wheel radius, wheel base, track).
#include <array>

#include "platform/core/Math.h"

namespace tr {

class Object;
class WheelVisual;

struct VehicleLook {
  Vec3 bodySize{1.8f, 0.55f, 4.2f};
  Vec3 cabinSize{1.5f, 0.5f, 2.1f};
  float cabinShift = -0.25f;  // along z, from the body's centre
  float bodyLift = 0.2f;      // body bottom above the wheel centres
  float wheelRadius = 0.35f;
  float wheelWidth = 0.28f;
  float wheelBase = 2.6f;     // distance between the axles
  float trackWidth = 1.6f;    // distance between left and right wheel centres
  float axleHeight = 0;
  Color bodyColor{0.80f, 0.12f, 0.10f, 1};
  Color cabinColor{0.16f, 0.20f, 0.26f, 1};
  Color wheelColor{0.08f, 0.08f, 0.09f, 1};
  Color hubColor{0.72f, 0.72f, 0.75f, 1};
};

struct VehicleParts {
  Object* body = nullptr;
  Object* cabin = nullptr;
  // Front left, front right, rear left, rear right.
  std::array<WheelVisual*, 4> wheels{};
  // The wheel objects in that order, for a vehicle controller that poses them itself.
  std::array<Object*, 4> WheelObjects() const;
};

// The four wheel centres in the vehicle's own space and their objects' names,
// front left, front right, rear left, rear right: every vehicle builder lays
// its wheels out this way, so controllers find them in one order.
inline constexpr std::array<const char*, 4> kWheelNames{"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
std::array<Vec3, 4> WheelCentres(const VehicleLook& look);

// Call while the scene is being built (or any time: the parts are created active).
VehicleParts BuildVehicleVisual(Object& vehicle, const VehicleLook& look = {});

}  // namespace tr
