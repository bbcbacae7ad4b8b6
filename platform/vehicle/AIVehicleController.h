#pragma once
// Drives the vehicle on its object along a course path at its maximum speed
// (km/h), slowing where a bend demands and for obstacles its forward probe
// finds on its own line. It drives only while the vehicle can be controlled
// and its drive gate is open; with no gate (the menu scene) it always drives.
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/vehicle/CoursePath.h"
#include "platform/vehicle/PathFollower.h"

namespace tr {

class VehicleController;

class AIVehicleController : public Component {
  TR_COMPONENT(AIVehicleController)
 public:
  // The AI vehicle that became active last: the one the level (or the menu) drives.
  static AIVehicleController* _instance;
  float maxSpeed = 100;        // km/h
  Object* waypoints = nullptr;  // the path's points are this object's children, when no path is set
  float probeHeight = 0.3f;     // above the body's origin
  float probeCorridor = 2.5f;   // metres either side of its line in which the probe's hits count
  std::function<bool()> driveGate;  // null: always drive

  void SetPath(std::shared_ptr<const CoursePath> path) { path_ = std::move(path); }
  const CoursePath* path() const { return path_.get(); }
  float distanceAlong() const { return follower_.distanceAlong(); }
  bool driving() const { return driving_; }
  PathFollower& follower() { return follower_; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  float ObstacleLimit(const VehicleController& car, float target) const;

  std::shared_ptr<const CoursePath> path_;
  PathFollower follower_;
  VehicleController* car_ = nullptr;
  bool driving_ = false;
  int probeCountdown_ = 0;
  float obstacleLimit_ = 1e9f;
};

}  // namespace tr
