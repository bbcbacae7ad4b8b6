#pragma once
// Four ray-cast wheels under a physics body: suspension, tyre friction,
// drive and brake forces. The wheel rays ignore the chassis, triggers and
// every layer the chassis' layer does not collide with (so, in chain mode,
// the links the layer rule lets cars pass through).
#include <memory>

#include "platform/core/Math.h"
#include "platform/vehicle/VehicleTuning.h"

namespace tr {

class Object;
class PhysicsWorld;
class Rigidbody;

class RaycastChassis {
 public:
  static constexpr int kWheels = 4;  // front left, front right, rear left, rear right

  RaycastChassis();
  ~RaycastChassis();
  RaycastChassis(const RaycastChassis&) = delete;
  RaycastChassis& operator=(const RaycastChassis&) = delete;

  // False until the body is simulated; call again on a later step.
  bool Attach(PhysicsWorld& world, Rigidbody& body, const VehicleTuning& tuning);
  void Detach();
  bool attached() const;
  Rigidbody* body() const;

  // Forces in newtons (drive positive forwards), steer in degrees (positive right).
  void SetWheel(int wheel, float driveForce, float brakeForce, float steerDegrees);
  bool OnGround(int wheel) const;
  int WheelsOnGround() const;
  // The object the wheel rests on this step (null in the air): what a tyre touches counts as touched.
  Object* WheelGround(int wheel) const;
  // The wheel's centre and turn in world space, for the wheel's visual.
  void WheelPose(int wheel, Vec3& position, Quat& rotation) const;
  // Suspension rests, spin and skid cleared.
  void Reset();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tr
