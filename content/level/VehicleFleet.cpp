/*
 * Builds one holder per catalogue vehicle and returns them in catalogue order, so a place in the
 * vector is the garage index. A holder stands at the chain's left anchor; its child body is fitted
 * out by FitVehicle and then placed relative to that point. The holders are handed back inactive.
 */
#include "content/level/VehicleFleet.h"

#include <string>

#include "content/VehicleCatalog.h"
#include "content/level/CourseStart.h"
#include "content/level/VehicleBody.h"
#include "game/level/PlayerManager.h"
#include "platform/core/World.h"
#include "platform/vehicle/VehicleController.h"

namespace content {

namespace {

constexpr float kProbeReach = 0.5f;  // the ground probe reaches this far below the wheels at rest

tr::Object* PlayerHolder(tr::World& world, tr::Object& parent, int index, const VehicleEntry& entry) {
  tr::Object* holder = world.CreateObject("PlayerVehicle" + std::to_string(index), &parent);
  holder->transform.SetPosition(kLeftAnchor);
  tr::Object* body = world.CreateObject("PlayerBody", holder);
  body->tag = "Player";
  tr::VehicleController& car = FitVehicle(*body, {entry.bodySize, entry.mass, entry.color, entry.topSpeedKmh, entry.shape});
  float rest = RestHeight(car.tuning);
  // Placed after fitting, since the rest height depends on the tuning FitVehicle sized. A 4 m
  // shell's centre goes 2 m plus the bumper clearance behind the anchor.
  body->transform.SetLocalPosition(
      {0, rest + kDropOnPlacing - kAnchorHeight, -(entry.bodySize.z * 0.5f + kBumperClearance)});
  body->AddComponent<PlayerManager>()->hitDistance = rest + kProbeReach;
  holder->SetActive(false);
  return holder;
}

}  // namespace

std::vector<tr::Object*> BuildPlayerFleet(tr::World& world, tr::Object& parent) {
  std::vector<tr::Object*> holders;
  const auto& catalog = VehicleCatalog();
  for (int i = 0; i < kVehicleCount; ++i) holders.push_back(PlayerHolder(world, parent, i, catalog[i]));
  return holders;
}

}  // namespace content
