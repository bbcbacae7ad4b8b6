// The AI vehicles: haulers that every car of the garage out-pulls. Every car
// has the same engine, so a vehicle's pull (drive force per kilogram) falls
// with its mass and its wheels' radius: each hauler is heavy enough for its
// wheels that even the garage's weakest puller (2166 kg on big wheels) has
// two fifths more pull than it, and catches up with it as it pulls away out
// of a bend on the chain. All of them ride on big wheels, which keeps them
// light enough for that to reach 150 km/h on a straight.
#include <array>
#include <string>

#include "content/level/CourseStart.h"
#include "content/level/VehicleBody.h"
#include "content/level/VehicleFleet.h"
#include "game/level/AiManager.h"
#include "platform/core/World.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/VehicleController.h"
#include "content/sound/VehicleSounds.h"

namespace content {

namespace {

struct RivalRow {
  const char* name;
  BodyOutline body;
};

constexpr float kRivalTopSpeed = 200;  // the level sets the AI's own top speed below this

// clang-format off
const std::array<RivalRow, 5> kRivals{{
    {"Hauler",   {{2.20f, 1.80f, 5.20f}, 3100, {0.95f, 0.50f, 0.10f, 1}, kRivalTopSpeed, VehicleShape::Truck}},
    {"Courier",  {{2.10f, 1.70f, 4.90f}, 3050, {0.95f, 0.85f, 0.15f, 1}, kRivalTopSpeed, VehicleShape::Van}},
    {"Tanker",   {{2.30f, 1.90f, 5.60f}, 3050, {0.45f, 0.55f, 0.65f, 1}, kRivalTopSpeed, VehicleShape::Tanker}},
    {"Roadster", {{2.00f, 1.62f, 4.70f}, 3050, {0.55f, 0.20f, 0.70f, 1}, kRivalTopSpeed, VehicleShape::Sports}},
    {"Ranger",   {{2.25f, 1.75f, 5.40f}, 3150, {0.15f, 0.40f, 0.20f, 1}, kRivalTopSpeed, VehicleShape::Pickup}},
}};
// clang-format on

tr::Object* Rival(tr::World& world, tr::Object& parent, const RivalRow& row) {
  tr::Object* vehicle = world.CreateObject(std::string("AiVehicle") + row.name, &parent);
  tr::VehicleController& car = FitVehicle(*vehicle, row.body);
  vehicle->GetComponent<VehicleSounds>()->wind = false;  // the camera rides with the player
  float rise = RestHeight(car.tuning) + kDropOnPlacing - kAnchorHeight;
  float reach = row.body.size.z * 0.5f + kBumperClearance;
  vehicle->AddComponent<tr::AIVehicleController>();
  auto* manager = vehicle->AddComponent<AiManager>();
  manager->chainAttachPos = {0, rise, reach};
  manager->chainHolder = world.CreateObject("ChainHolder", vehicle);
  manager->chainHolder->transform.SetLocalPosition({0, -rise, -reach});
  vehicle->transform.SetPosition(kRightAnchor + manager->chainAttachPos);
  vehicle->SetActive(false);
  return vehicle;
}

}  // namespace

std::vector<tr::Object*> BuildRivalFleet(tr::World& world, tr::Object& parent) {
  std::vector<tr::Object*> vehicles;
  for (const RivalRow& row : kRivals) vehicles.push_back(Rival(world, parent, row));
  return vehicles;
}

}  // namespace content
