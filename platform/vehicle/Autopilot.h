#pragma once
// Drives the player's vehicle along the course path by the same path
// follower as the AI. Keeping pace (chain mode) it holds the gap along the
// path to the paced vehicle that it had when switched on, so the chain stays
// slack; nearer than that gap it does not hold back while the paced vehicle
// pulls away. Otherwise (a race) it drives at full speed. Switched off, it
// leaves the input alone.
#include <memory>

#include "platform/core/Component.h"
#include "platform/vehicle/CoursePath.h"
#include "platform/vehicle/PathFollower.h"

namespace tr {

class VehicleController;

class Autopilot : public Component {
  TR_COMPONENT(Autopilot)
 public:
  float fullSpeed = 200;  // km/h when racing
  float creepSpeed = 6;   // km/h while the paced vehicle still stands (its driver waits for our throttle)

  void SetPath(std::shared_ptr<const CoursePath> path) { path_ = std::move(path); }
  // Null races at full speed.
  void KeepPaceWith(VehicleController* leader);
  bool on() const { return on_; }
  void SetOn(bool value);

  void Awake() override;
  void FixedUpdate() override;

 private:
  float PaceSpeed() const;

  std::shared_ptr<const CoursePath> path_;
  PathFollower follower_;
  VehicleController* car_ = nullptr;
  VehicleController* leader_ = nullptr;
  float gap_ = 0;
  float leaderSpeed_ = 0;   // km/h, at the last step
  float leaderSpeedUp_ = 0; // km/h per second, smoothed
  bool on_ = false;
};

}  // namespace tr
