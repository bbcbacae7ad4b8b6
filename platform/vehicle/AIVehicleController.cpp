#include "platform/vehicle/AIVehicleController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/PhysicalLimits.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/VehicleController.h"

namespace tr {

AIVehicleController* AIVehicleController::_instance = nullptr;

void AIVehicleController::OnEnable() { _instance = this; }

void AIVehicleController::Awake() {
  car_ = gameObject().GetComponent<VehicleController>();
  if (car_) car_->aiDriven = true;
  else Log::Error("AI vehicle controller on " + gameObject().name + " finds no vehicle controller");
}

void AIVehicleController::Start() {
  if (!path_ && waypoints) path_ = std::make_shared<const CoursePath>(CoursePath::FromChildren(*waypoints));
}

// Slows for a solid thing ahead on a layer the car collides with, so it can stop short of it.
float AIVehicleController::ObstacleLimit(const VehicleController& car, float target) const {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) return target;
  const Transform& t = car.transform();
  float v = std::max(0.0f, car.speed) / 3.6f;
  float reach = 5.0f + v * v / (2 * 6.0f);
  Vec3 origin = t.position() + t.up() * probeHeight + t.forward() * 2.5f;
  RaycastHit hit;
  std::uint32_t mask = world->layers().CollidesWith(car.gameObject().layer());
  if (!world->Raycast(origin, t.forward(), reach, hit, mask, false)) return target;
  if (std::fabs(hit.normal.y) > 0.7f) return target;  // ground, not an obstacle
  // In a bend the straight probe runs off the road: a wall or a portal beside
  // the road is no obstacle, only what stands on the vehicle's own line.
  if (path_) {
    float lateral = 0;
    path_->DistanceAlong(hit.point, &lateral);
    if (std::fabs(lateral - follower_.lateralOffset) > probeCorridor) return target;
  }
  float room = std::max(0.0f, hit.distance - 2.0f);
  return std::min(target, std::sqrt(2 * 6.0f * room) * 3.6f);
}

void AIVehicleController::FixedUpdate() {
  if (!car_) return;
  driving_ = car_->canControl && (!driveGate || driveGate()) && path_ && !path_->empty();
  if (!driving_) {
    DriveInput hold;
    hold.handbrake = 1;
    car_->input = hold;
    follower_.Reset();
    return;
  }
  // The probe looks ten times a second: obstacles do not appear faster than that.
  if (probeCountdown_-- <= 0) {
    probeCountdown_ = 4;
    obstacleLimit_ = ObstacleLimit(*car_, 1e9f);
  }
  float target = std::min(maxSpeed, obstacleLimit_);
  car_->input = follower_.Drive(*path_, *car_, target, Time::fixedDeltaTime());
}

TR_REGISTER(AIVehicleController, tr::Component) {
  r.Instance(&AIVehicleController::_instance);
  r.Field("maxSpeed", &AIVehicleController::maxSpeed).Within(kMaxSpeedKmh);
  r.Field("waypoints", &AIVehicleController::waypoints);
  r.Field("probeCorridor", &AIVehicleController::probeCorridor);
}

}  // namespace tr
