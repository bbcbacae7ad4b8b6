#pragma once
// The drawn wheel of a vehicle: whoever drives the car sets how far it is
// steered, how far it has rolled and how much its suspension is compressed,
// and the wheel object turns and spins to match after every frame step. It
// only moves the wheel when those values change, so a vehicle controller
// that poses the wheel object itself is never overridden.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {

class WheelVisual : public Component {
  TR_COMPONENT(WheelVisual)

 public:
  float steerAngle = 0;      // degrees about the vehicle's up axis, positive to the right
  float spinAngle = 0;       // degrees about the axle, positive rolling forward
  float suspension = 0;      // metres the wheel sits above its rest place
  float radius = 0.35f;      // for Roll
  Vec3 restPosition;         // local position with the suspension at rest

  // Adds the spin of rolling that distance (metres) along the ground.
  void Roll(float distance);
  void Set(float steerDegrees, float spinDegrees, float suspensionOffset);

  void LateUpdate() override;

 private:
  Vec3 applied_{-1e9f, 0, 0};  // steer, spin and suspension last put on the wheel
};

}  // namespace tr
