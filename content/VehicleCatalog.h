#pragma once
// The 30 vehicles of the garage, which are also the vehicles the level scene
// gives the player: names, prices, stat texts and the body each one drives with.
// Tuning lives here so a designer edits one table.
#include <array>
#include <string>

#include "platform/core/Math.h"
#include "content/model/VehicleModeller.h"
#include "platform/graphics/VehicleVisual.h"

namespace content {

struct VehicleEntry {
  const char* name;        // shown exactly as written
  int price;               // coins; vehicle 0 is free
  const char* power;       // stat texts of the garage
  const char* speed;
  const char* weight;
  const char* grip;
  tr::Vec3 bodySize;       // metres: width, height, length of the chassis
  float mass;              // kg
  tr::Color color;         // body paint
  float topSpeedKmh;       // what the drivetrain is tuned to reach on the flat
  VehicleShape shape;      // the class it is modelled as
};

inline constexpr int kVehicleCount = 30;

const std::array<VehicleEntry, kVehicleCount>& VehicleCatalog();

// What the vehicle looks like on the garage's stand, from its class, body size and paint.
VehicleDesign VehicleDesignOf(const VehicleEntry& vehicle);

}  // namespace content
