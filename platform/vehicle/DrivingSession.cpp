/*
 * Feeds held pedal values to the input layer as keyboard axes, and switches a vehicle's autopilot
 * on or off through the component on its object.
 */
#include "platform/vehicle/DrivingSession.h"

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/VehicleController.h"

namespace tr {

void HoldAsKeyboard(Input& input, const DriveInput& held) {
  DriveInput in = held.Clamped();
  // Pedals held together cancel out: throttle 0.8 with brake 0.3 leaves 0.5 on the axis.
  input.SetAxis("Vertical", in.throttle - in.brake);
  input.SetAxis("Horizontal", in.steer);
  input.SetKey(Key::Space, in.handbrake > 0);
}

Autopilot& StartAutopilot(VehicleController& vehicle, std::shared_ptr<const CoursePath> path,
                          VehicleController* paceWith) {
  // Starting again reuses the component already there, with the new path and pace partner.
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
