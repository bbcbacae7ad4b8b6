#pragma once
// Engine and gearbox: from the throttle and the speed of the wheels to the
// drive force at the tyres, with revs, automatic or semi-automatic shifting,
// a shift delay without drive, kicking down when the pedal is floored, and
// the clutch slipping in first gear.
#include "platform/vehicle/VehicleTuning.h"

namespace tr {

class Drivetrain {
 public:
  explicit Drivetrain(const VehicleTuning& tuning) : tuning_(&tuning) {}

  // One fixed step; returns the total drive force at the tyres in newtons,
  // positive forwards. `forwardSpeed` is in m/s (negative rolling back).
  float Update(float dt, float forwardSpeed, float throttle);

  int gear() const { return gear_; }  // -1 reverse, 0 neutral, 1.. forward
  float rpm() const { return rpm_; }
  bool shifting() const { return shiftTimer_ > 0; }
  int forwardGears() const { return static_cast<int>(tuning_->gearRatios.size()); }
  // Shifts with the usual delay; out-of-range gears are refused with a log line.
  void ShiftTo(int gear);
  void Reset();
  // Torque at the wheels in first gear at these revs, before the throttle.
  float TorqueAt(float rpm) const;

  static constexpr float kFinalDrive = 4.7f;

 private:
  float Ratio(int gear) const;
  void ShiftAutomatically(float throttle, float roadRpm);

  const VehicleTuning* tuning_;
  int gear_ = 1;
  float rpm_ = 1000;
  float shiftTimer_ = 0;
};

}  // namespace tr
