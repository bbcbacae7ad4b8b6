#include "platform/vehicle/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/vehicle/VehicleController.h"

namespace tr {

namespace {
constexpr float kSpeedGain = 0.08f;     // throttle per km/h short
constexpr float kIntegralGain = 0.02f;  // throttle per km/h second
constexpr float kBrakeGain = 0.06f;     // brake per km/h over, beyond the margin
constexpr float kBrakeMargin = 2.5f;
constexpr float kIntegralBand = 6.0f;  // km/h either side of the target
constexpr float kLineGain = 1.0f;      // aim moved back across by this share of the car's drift off its line
constexpr float kMaxLineCorrection = 2.0f;  // metres
}  // namespace

float PathFollower::Steer(const CoursePath& path, const VehicleController& car, float speedKmh) {
  const Transform& t = car.transform();
  float lookAhead = Clamp(6.0f + speedKmh * 0.12f, 6.0f, 30.0f);
  // Steering at a point ahead cuts a bend's inside by a metre or two; aiming
  // that much wide of the line again holds the car on it, so a wide vehicle
  // driving right of the centre keeps its inner wheels on the road in a hairpin.
  float drift = Clamp(lateralOffset - lateral_, -kMaxLineCorrection, kMaxLineCorrection);
  float aimOffset = lateralOffset + drift * kLineGain;
  Vec3 aim = path.PointAt(along_ + lookAhead) + Cross(Vec3::Up(), path.DirectionAt(along_ + lookAhead)) * aimOffset;
  Vec3 local = t.InverseTransformDirection(aim - t.position());
  float angle = std::atan2(local.x, std::max(0.1f, local.z)) * kRadToDeg;
  float maxAngle = Lerp(car.tuning.maxSteerAngle, car.tuning.highSpeedSteerAngle, Clamp01(speedKmh / 150.0f));
  return Clamp(angle / std::max(1.0f, maxAngle), -1.0f, 1.0f);
}

DriveInput PathFollower::Drive(const CoursePath& path, const VehicleController& car, float targetSpeed, float dt) {
  DriveInput in;
  if (path.empty()) {
    in.handbrake = 1;
    return in;
  }
  along_ = path.DistanceAlong(car.transform().position(), &lateral_);
  // A speed the simulation could not make sense of drives as a standstill.
  float speed = std::isfinite(car.speed) ? car.speed : 0.0f;
  float lookAhead = std::max(30.0f, speed * speed / 250.0f);
  float target = path.SafeSpeed(along_, lookAhead, targetSpeed, grip);
  if (along_ >= path.length() - 1.0f) target = 0;  // the end of the line
  in.steer = Steer(path, car, speed);
  float error = target - speed;
  // The integral only learns near the target, so a long pull-away does not wind it up into an overshoot.
  if (std::fabs(error) < kIntegralBand) integral_ = Clamp(integral_ + error * dt, -20.0f, 40.0f);
  in.throttle = Clamp01(error * kSpeedGain + integral_ * kIntegralGain);
  if (error < -kBrakeMargin) {
    in.throttle = 0;
    in.brake = Clamp01((-error - kBrakeMargin) * kBrakeGain);
  }
  // Parked: the handbrake holds; a held brake at a standstill would back the car up.
  if (target <= 0.5f && speed < 2.0f) {
    in.brake = 0;
    in.handbrake = 1;
  }
  if (speed < 0.5f) in.brake = 0;
  return in;
}

}  // namespace tr
