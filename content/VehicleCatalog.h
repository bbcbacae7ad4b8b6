#pragma once
// The 30 vehicles of the garage, which are also the vehicles the level scene
// gives the player: prices, stat texts and the body each one drives with.
// Tuning lives here so a designer edits one table.
#include <array>
#include <string>
#include <tuple>

#include "game/menus/Upgrade.h"
#include "platform/core/Math.h"
#include "content/model/VehicleModeller.h"
#include "platform/graphics/VehicleVisual.h"

namespace content {

// A vehicle's name is the garage's (Upgrade::vehicleName, same index).
struct VehicleEntry {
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

inline constexpr int kVehicleCount = static_cast<int>(std::tuple_size_v<decltype(Upgrade::vehicleName)>);

const std::array<VehicleEntry, kVehicleCount>& VehicleCatalog();

// What the vehicle looks like on the garage's stand, from its class, body size and paint.
VehicleDesign VehicleDesignOf(const VehicleEntry& vehicle);

}  // namespace content
