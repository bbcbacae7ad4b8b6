#pragma once
// The player's side of the vehicles' DriveInput record. Every control the
// player drives with (on-screen pedals and buttons, the keyboard, a game
// controller) writes the same record of the same vehicles: every running
// vehicle no AI drives.
#include <vector>

#include "platform/vehicle/DriveInput.h"

namespace tr {
class VehicleController;
}

namespace PlayerDrive {

// Running vehicle controllers that no AI drives, in scene order.
void PlayerVehicles(std::vector<tr::VehicleController*>& out);

}  // namespace PlayerDrive

// One set of the player's controls. It takes the record over while one of
// its controls is in use, and writes one all-released record when the last
// is let go; idle, it leaves the record to whoever else drives (a script, the
// autopilot). The gear request is never touched.
class DriveInputWriter {
 public:
  void Write(const tr::DriveInput& input);
  bool inUse() const { return inUse_; }

 private:
  bool inUse_ = false;
};
