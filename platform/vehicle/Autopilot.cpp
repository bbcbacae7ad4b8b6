#include "platform/vehicle/Autopilot.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"

namespace tr {

namespace {
constexpr float kGapGain = 10.0f;       // km/h per metre of gap error
constexpr float kGapAllowance = 0.5f;   // metres nearer than at switch-on: a little slack to spare
// The leader's speeding up is matched a little ahead of time, so pulling away
// together does not open the gap by the follower's reaction.
constexpr float kLeadSeconds = 0.6f;
constexpr float kSpeedUpSmoothing = 0.2f;
constexpr float kPullingAway = 1.0f;    // km/h per second of the leader's speeding up
constexpr float kNearGainShare = 0.2f;
}

void Autopilot::Awake() { car_ = gameObject().GetComponent<VehicleController>(); }

void Autopilot::KeepPaceWith(VehicleController* leader) {
  leader_ = leader;
  if (on_ && leader_ && path_) {
    gap_ = path_->DistanceAlong(leader_->transform().position()) - path_->DistanceAlong(transform().position()) -
           kGapAllowance;
  }
}

void Autopilot::SetOn(bool value) {
  on_ = value;
  follower_.Reset();
  if (on_) KeepPaceWith(leader_);
  else if (car_) car_->input = DriveInput();
}

float Autopilot::PaceSpeed() const {
  if (!leader_ || !path_) return fullSpeed;
  float gap = path_->DistanceAlong(leader_->transform().position()) - path_->DistanceAlong(transform().position());
  // Nearer than the set gap the chain only hangs slacker: while the leader
  // pulls away that slack is spent, not a reason to hold back.
  float error = gap - gap_;
  if (error < 0 && leaderSpeedUp_ > kPullingAway) error *= kNearGainShare;
  float speed = leader_->speed + std::max(0.0f, leaderSpeedUp_) * kLeadSeconds + error * kGapGain;
  if (leader_->speed < 1.0f && gap > gap_ - 1.5f) speed = std::max(speed, creepSpeed);
  return Clamp(speed, 0.0f, fullSpeed);
}

void Autopilot::FixedUpdate() {
  if (!on_ || !car_) return;
  if (!path_ || path_->empty()) {
    Log::Warn("autopilot on " + gameObject().name + " has no course path");
    on_ = false;
    return;
  }
  float dt = Time::fixedDeltaTime();
  if (leader_) {
    leaderSpeedUp_ += ((leader_->speed - leaderSpeed_) / dt - leaderSpeedUp_) * kSpeedUpSmoothing;
    leaderSpeed_ = leader_->speed;
  }
  car_->input = follower_.Drive(*path_, *car_, PaceSpeed(), dt);
}

TR_REGISTER(Autopilot, tr::Component) {
  r.Field("fullSpeed", &Autopilot::fullSpeed);
  r.Property("on", &Autopilot::on, &Autopilot::SetOn);
}

}  // namespace tr
