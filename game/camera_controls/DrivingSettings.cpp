/*
 * Holds the control choice in statics, which outlive a level: a value set in one stays until
 * something writes it again. Reset repeats the starting values, so a new default has to be entered
 * in both places.
 */
#include "game/camera_controls/DrivingSettings.h"

ControllerType DrivingSettings::controllerType = ControllerType::Keyboard;
bool DrivingSettings::useAccelerometerForSteering = false;
bool DrivingSettings::useSteeringWheelForSteering = false;

void DrivingSettings::Reset() {
  controllerType = ControllerType::Keyboard;
  useAccelerometerForSteering = false;
  useSteeringWheelForSteering = false;
}

TR_REGISTER_HOLDER(DrivingSettings) {
  r.StaticField("controllerType", &DrivingSettings::controllerType);
  r.StaticField("useAccelerometerForSteering", &DrivingSettings::useAccelerometerForSteering);
  r.StaticField("useSteeringWheelForSteering", &DrivingSettings::useSteeringWheelForSteering);
  r.StaticOp("Reset", &DrivingSettings::Reset);
}
