/*
 * Looks the vehicles up afresh for each record that goes out, so one enabled, disabled or handed
 * to an AI since the last write is treated by its present state.
 */
#include "game/camera_controls/PlayerDrive.h"

#include "platform/core/World.h"
#include "platform/vehicle/VehicleController.h"

namespace PlayerDrive {

void PlayerVehicles(std::vector<tr::VehicleController*>& out) {
  std::vector<tr::Component*> found;
  tr::CurrentWorld().ComponentsOfClass(tr::VehicleController::StaticClass(), found, false);
  for (tr::Component* c : found) {
    auto* vehicle = static_cast<tr::VehicleController*>(c);
    // Appends to out without clearing it; the caller passes an empty vector.
    if (vehicle->IsActiveAndEnabled() && !vehicle->aiDriven) out.push_back(vehicle);
  }
}

}  // namespace PlayerDrive

void DriveInputWriter::Write(const tr::DriveInput& input) {
  bool held = input.throttle != 0 || input.brake != 0 || input.steer != 0 || input.handbrake != 0;
  // On the release frame inUse_ is still true, so the zero record goes out once; the next idle
  // call stops here.
  if (!held && !inUse_) return;
  inUse_ = held;
  std::vector<tr::VehicleController*> vehicles;
  PlayerDrive::PlayerVehicles(vehicles);
  for (tr::VehicleController* vehicle : vehicles) {
    tr::DriveInput& record = vehicle->input;
    record.throttle = input.throttle;
    record.brake = input.brake;
    record.steer = input.steer;
    record.handbrake = input.handbrake;
  }
}
