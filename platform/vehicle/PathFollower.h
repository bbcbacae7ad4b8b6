#pragma once
// Turns a course path and a target speed into drive input: steers at a point
// ahead on the line, holds the speed with a proportional-integral throttle,
// brakes when well over it, and slows for bends the path says are coming.
// The AI vehicle controller and the autopilot share it.
#include "platform/vehicle/CoursePath.h"
#include "platform/vehicle/DriveInput.h"

namespace tr {

class VehicleController;

class PathFollower {
 public:
  float lateralOffset = 0;  // metres right of the centre line to drive on
  float grip = 0.9f;

  // One physics step's input for `car` towards `targetSpeed` km/h.
  DriveInput Drive(const CoursePath& path, const VehicleController& car, float targetSpeed, float dt);
  float distanceAlong() const { return along_; }
  void Reset() { integral_ = 0; }

 private:
  float Steer(const CoursePath& path, const VehicleController& car, float speedKmh);
  float integral_ = 0;
  float along_ = 0;
  float lateral_ = 0;  // where the car is now, metres right of the centre line
};

}  // namespace tr
