/*
 * Rounds the slider value to one of three positions and acts only when the position changes. The
 * isReverse flag it sets on the level controller is the one ControllsSound reads to choose a
 * pedal's sound.
 */
#include "game/camera_controls/GearSelector.h"

#include <cmath>
#include <vector>

#include "game/camera_controls/PlayerDrive.h"
#include "game/level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/vehicle/VehicleController.h"

namespace {
constexpr int kFirstGear = 1;
constexpr int kReverseGear = -1;
}  // namespace

int GearSelector::PositionOf(float sliderValue) {
  // A value of 0.3 gives ceil(0.6) = 1, 0.5 still gives 1, and 0.51 gives ceil(1.02) = 2. Position
  // 0 needs the slider at its very start.
  return static_cast<int>(std::ceil(2 * tr::Clamp01(sliderValue)));
}

void GearSelector::ChangeGear(float sliderValue) {
  // Converting NaN to int is undefined in C++, so such values stop here.
  if (!std::isfinite(sliderValue)) {
    tr::Log::Warn("gear slider value is not a number; the gear stays");
    return;
  }
  int position = PositionOf(sliderValue);
  if (position == gearPosition) return;
  gearPosition = position;
  std::vector<tr::VehicleController*> vehicles;
  PlayerDrive::PlayerVehicles(vehicles);
  for (tr::VehicleController* vehicle : vehicles) {
    if (!vehicle->canControl) continue;
    vehicle->SetSemiAutomatic(true);
    // The middle position changes no gear: the gearbox has no neutral to leave here.
    if (position == 0) vehicle->SetGear(kFirstGear);
    if (position == 2) vehicle->SetGear(kReverseGear);
    if (GameManager::_instance) GameManager::_instance->isReverse = position == 2;
  }
}

TR_REGISTER(GearSelector, tr::Component) {
  r.Field("gearPosition", &GearSelector::gearPosition);
  r.Op("ChangeGear", &GearSelector::ChangeGear);
}
