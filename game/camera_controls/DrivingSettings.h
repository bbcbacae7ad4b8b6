#pragma once
// How the player drives on this device: on the keyboard (and game
// controllers) or with the on-screen controls, and, on screen, whether the
// device tilt or the steering wheel steers instead of the two steer buttons.
// Class-wide, like the vehicle package settings they stand for; never
// instantiated.
#include "platform/core/Register.h"

enum class ControllerType { Keyboard = 0, Mobile = 1 };

class DrivingSettings {
  TR_HOLDER(DrivingSettings)

 public:
  static ControllerType controllerType;
  static bool useAccelerometerForSteering;
  static bool useSteeringWheelForSteering;

  // Back to a fresh process: keyboard, steering by buttons.
  static void Reset();
};

TR_ENUM(ControllerType, {"Keyboard", 0}, {"Mobile", 1})
