#pragma once
// Drives a physics body on four ray-cast wheels from one DriveInput record,
// whoever writes it. Owns the engine and gearbox (automatic, or
// semi-automatic for the dashboard's gear selector), steering that narrows
// with speed, brakes, air drag and down force. Speeds are in km/h.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/Drivetrain.h"
#include "platform/vehicle/RaycastChassis.h"
#include "platform/vehicle/VehicleTuning.h"

namespace tr {

class Rigidbody;

class VehicleController : public Component {
  TR_COMPONENT(VehicleController)
 public:
  VehicleController();

  VehicleTuning tuning;
  DriveInput input;            // written by the driver, read every physics step
  float maxSpeed = 240;        // km/h; no drive above it
  bool canControl = true;      // off: the input is ignored and the car coasts
  bool aiDriven = false;       // set by the AI controller that drives this car
  std::vector<Object*> wheelVisuals;  // front left, front right, rear left, rear right (may be empty)

  // Read-outs, updated every physics step.
  float speed = 0;             // km/h along the car's forward axis (negative backing up)
  float throttleInput = 0;     // what the car applied after can-control and gearing
  float brakeInput = 0;
  float steerInput = 0;

  int gear() const { return drivetrain_.gear(); }
  // Semi-automatic gearing shifts only on request; automatic picks gears itself.
  void SetGear(int gear);
  void SetSemiAutomatic(bool value) { tuning.semiAutomatic = value; }
  float rpm() const { return drivetrain_.rpm(); }
  float forwardSpeed() const;  // m/s
  int WheelsOnGround() const { return chassis_.WheelsOnGround(); }
  // What wheel 0..3 rests on since the last physics step; null in the air.
  Object* WheelGround(int wheel) const { return chassis_.WheelGround(wheel); }

  // Makes the body move at `kmh` along its forward axis (0 stops it dead).
  void SetSpeed(float kmh);
  float GetSpeed() const { return speed; }
  // The repair request: damage cleared, wheels, gearbox and inputs reset.
  void Repair();
  bool damaged = false;

  // Every frame a car's applied throttle is above 0.1 (the level scene starts its AI on the first).
  static std::function<void(VehicleController&)> onThrottle;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Rigidbody* Body();
  bool EnsureChassis();
  void ApplyInput(const DriveInput& in, float dt);
  void ApplyAero();

  Drivetrain drivetrain_;
  RaycastChassis chassis_;
  Rigidbody* body_ = nullptr;
};

}  // namespace tr
