#pragma once
// A vehicle's engine, gearbox, brakes and running gear. The defaults are the
// game's tuning for every car, player's and AI's alike.
#include <vector>

namespace tr {

struct VehicleTuning {
  // Engine.
  float minEngineRpm = 1000;
  float maxEngineRpm = 7000;
  float engineTorque = 2500;  // newton metres at the driven wheels in first gear
  float brakeTorque = 2500;   // newton metres per wheel
  float downForce = 20;       // pressing down: 5 N per unit per m/s of speed
  bool revLimiter = true;
  bool turbo = true;          // adds torque above mid revs
  bool nitrous = false;
  bool exhaustFlame = false;  // a visual switch only
  // Gearbox.
  std::vector<float> gearRatios{3.2f, 2.2f, 1.6f, 1.25f, 1.0f, 0.82f};
  float reverseRatio = 3.0f;
  float gearShiftingDelay = 0.25f;      // seconds without drive while shifting
  float gearShiftingThreshold = 0.9f;   // share of maximum rpm that shifts up
  float clutchInertia = 0.2f;           // seconds for the revs to follow the wheels
  bool clutchMarginAtFirstGear = true;  // the clutch slips in first so the car pulls away
  bool semiAutomatic = false;           // the driver shifts; otherwise automatic
  // Running gear, in the chassis' local space.
  float wheelRadius = 0.35f;
  float wheelBase = 2.6f;
  float track = 1.6f;
  float wheelHeight = -0.1f;      // suspension mounts below the body's origin
  float suspensionRest = 0.35f;
  float suspensionStiffness = 30;  // per unit of chassis mass
  float suspensionCompressionDamping = 2.4f;
  float suspensionReboundDamping = 3.2f;
  float tyreGrip = 1.0f;
  float rollInfluence = 0.1f;
  float maxSteerAngle = 35;       // degrees at a standstill
  float highSpeedSteerAngle = 8;  // degrees at 150 km/h and above
  float dragArea = 0.8f;          // drag coefficient times frontal area, m^2
};

}  // namespace tr
