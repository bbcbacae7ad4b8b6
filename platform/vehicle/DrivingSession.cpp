#include "platform/vehicle/DrivingSession.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/VehicleController.h"

namespace tr {

bool SetHeldInput(VehicleController& vehicle, std::string_view control, float value) {
  if (!std::isfinite(value)) {
    Log::Error("input " + std::string(control) + " refused: the value is not a number");
    return false;
  }
  DriveInput& in = vehicle.input;
  if (control == "throttle") in.throttle = Clamp01(value);
  else if (control == "brake") in.brake = Clamp01(value);
  else if (control == "handbrake") in.handbrake = Clamp01(value);
  else if (control == "steer") in.steer = Clamp(value, -1.0f, 1.0f);
  else {
    Log::Error("input " + std::string(control) + " is unknown; use throttle, brake, steer or handbrake");
    return false;
  }
  return true;
}

Autopilot& StartAutopilot(VehicleController& vehicle, std::shared_ptr<const CoursePath> path,
                          VehicleController* paceWith) {
  Autopilot* autopilot = vehicle.gameObject().GetComponent<Autopilot>();
  if (!autopilot) autopilot = vehicle.gameObject().AddComponent<Autopilot>();
  autopilot->SetPath(std::move(path));
  autopilot->KeepPaceWith(paceWith);
  autopilot->SetOn(true);
  return *autopilot;
}

void StopAutopilot(VehicleController& vehicle) {
  if (Autopilot* autopilot = vehicle.gameObject().GetComponent<Autopilot>()) autopilot->SetOn(false);
}

}  // namespace tr
