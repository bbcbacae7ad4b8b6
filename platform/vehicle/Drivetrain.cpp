#include "platform/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace tr {

namespace {
constexpr float kRadPerSecToRpm = 60.0f / (2.0f * std::numbers::pi_v<float>);
constexpr float kTurboFromRpm = 3000.0f;
constexpr float kTurboBoost = 1.12f;
constexpr float kClutchSlipRpm = 2500.0f;  // revs the slipping clutch allows in first
constexpr float kDownshiftShare = 0.45f;
constexpr float kKickdownThrottle = 0.95f;
constexpr float kKickdownRoom = 0.85f;  // share of the shift-up revs the gear below may reach
}  // namespace

float Drivetrain::Ratio(int gear) const {
  if (gear < 0) return -tuning_->reverseRatio;
  if (gear == 0 || gear > forwardGears()) return 0;
  return tuning_->gearRatios[gear - 1];
}

float Drivetrain::TorqueAt(float rpm) const {
  const VehicleTuning& t = *tuning_;
  if (t.revLimiter && rpm >= t.maxEngineRpm) return 0;
  float span = std::max(1.0f, t.maxEngineRpm - t.minEngineRpm);
  float share = Clamp((rpm - t.minEngineRpm) / span, 0.0f, 1.0f);
  float curve = 0.7f + 0.3f * std::sin(std::numbers::pi_v<float> * share);
  if (!t.revLimiter && rpm > t.maxEngineRpm) curve *= std::max(0.0f, 1.0f - (rpm - t.maxEngineRpm) / 1000.0f);
  if (t.turbo && rpm > kTurboFromRpm) curve *= kTurboBoost;
  return t.engineTorque * curve;
}

void Drivetrain::ShiftTo(int gear) {
  if (gear < -1 || gear > forwardGears()) {
    Log::Error("gear " + std::to_string(gear) + " refused: the gearbox has reverse, neutral and " +
               std::to_string(forwardGears()) + " forward gears");
    return;
  }
  if (gear == gear_) return;
  gear_ = gear;
  shiftTimer_ = tuning_->gearShiftingDelay;
}

void Drivetrain::Reset() {
  gear_ = 1;
  rpm_ = tuning_->minEngineRpm;
  shiftTimer_ = 0;
}

void Drivetrain::ShiftAutomatically(float throttle, float roadRpm) {
  if (tuning_->semiAutomatic || shifting() || gear_ < 1) return;
  float up = tuning_->maxEngineRpm * tuning_->gearShiftingThreshold;
  if (rpm_ > up && gear_ < forwardGears()) {
    ShiftTo(gear_ + 1);
    return;
  }
  if (gear_ == 1) return;
  // Only down when the lower gear would not go straight back up.
  float lowerRpm = rpm_ * Ratio(gear_ - 1) / Ratio(gear_);
  bool lugging = rpm_ < tuning_->maxEngineRpm * kDownshiftShare && lowerRpm < up * 0.95f;
  // The pedal floored after slowing for a bend: the gear below pulls harder,
  // and well short of its shift point it does not hunt back up. Judged by the
  // revs the road speed asks, as the engine's own still lag behind them.
  float lowerRoadRpm = roadRpm * Ratio(gear_ - 1) / Ratio(gear_);
  bool kickdown = throttle >= kKickdownThrottle && lowerRoadRpm < up * kKickdownRoom;
  if (lugging || kickdown) ShiftTo(gear_ - 1);
}

float Drivetrain::Update(float dt, float forwardSpeed, float throttle) {
  const VehicleTuning& t = *tuning_;
  throttle = Clamp01(throttle);
  shiftTimer_ = std::max(0.0f, shiftTimer_ - dt);
  float ratio = Ratio(gear_);
  float wheelRpm = std::fabs(forwardSpeed) / std::max(0.05f, t.wheelRadius) * kRadPerSecToRpm;
  float target = wheelRpm * std::fabs(ratio) * kFinalDrive;
  if (gear_ == 0) target = t.minEngineRpm + throttle * (t.maxEngineRpm - t.minEngineRpm);
  float floorRpm = t.minEngineRpm;
  if ((gear_ == 1 || gear_ == -1) && t.clutchMarginAtFirstGear) floorRpm += throttle * kClutchSlipRpm;
  target = std::max(target, floorRpm);
  rpm_ += (target - rpm_) * std::min(1.0f, dt / std::max(1e-3f, t.clutchInertia));
  ShiftAutomatically(throttle, wheelRpm * std::fabs(ratio) * kFinalDrive);
  if (shifting() || gear_ == 0 || t.gearRatios.empty()) return 0;
  float share = Ratio(gear_) / t.gearRatios.front();
  return TorqueAt(rpm_) * share * throttle / std::max(0.05f, t.wheelRadius);
}

}  // namespace tr
