/*
 * Runs a car body on Bullet's ray-cast vehicle. Attach builds the vehicle and its ray caster and
 * hands the vehicle to the world as an action, so every physics step casts the wheel rays and
 * applies what SetWheel last stored. The contact queries and wheel poses then read back that
 * step's result. Everything hangs on the attached body: when the world drops it, a listener
 * detaches the chassis, and the calls do nothing or report no contact until Attach succeeds again.
 */
#include "platform/vehicle/RaycastChassis.h"

#include <btBulletDynamicsCommon.h>

#include <array>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/NativeBridge.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

namespace {

// Wheel rays: nearest solid hit on a layer the chassis collides with.
class LayerRaycaster : public btVehicleRaycaster {
 public:
  LayerRaycaster(btDynamicsWorld& world, const PhysicsWorld& physics, Rigidbody& body)
      : world_(world), physics_(physics), body_(body) {}

  // Bullet casts the wheels in order every step and keeps only a stand-in for what each
  // hit, so the real object is noted here, by wheel.
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    // The count must stay in step with Bullet's wheel loop: four casts bring it back to 0, so one
    // extra cast from elsewhere would credit every later hit to the wrong wheel.
    int wheel = next_;
    next_ = (next_ + 1) % RaycastChassis::kWheels;
    // Cleared before the cast, so a wheel that finds nothing does not keep last step's ground.
    grounds_[wheel] = nullptr;
    Filter ray(from, to, &body_, physics_.layers().CollidesWith(body_.gameObject().layer()));
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    grounds_[wheel] = ray.m_collisionObject;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
  }

  const btCollisionObject* Ground(int wheel) const { return grounds_[wheel]; }
  void Forget() { grounds_ = {}; }

 private:
  struct Filter : btCollisionWorld::ClosestRayResultCallback {
    Filter(const btVector3& from, const btVector3& to, const Rigidbody* own, std::uint32_t mask)
        : ClosestRayResultCallback(from, to), ownBody(own), layers(mask) {}
    // Replaces Bullet's own group and mask test entirely. An object without a record is passed
    // through, and so is one whose layer bit is unset: with mask 1010 in binary, layer 3 is hit
    // and layer 2 is not.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* r = native::RecordOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return r && !r->trigger && r->body != ownBody && ((layers >> r->layer) & 1u);
    }
    const Rigidbody* ownBody;
    std::uint32_t layers;
  };

  btDynamicsWorld& world_;
  const PhysicsWorld& physics_;
  Rigidbody& body_;
  int next_ = 0;
  std::array<const btCollisionObject*, RaycastChassis::kWheels> grounds_{};
};

}  // namespace

// The vehicle holds a plain pointer to the ray caster, so it is declared after it and is destroyed
// first.
struct RaycastChassis::Impl {
  PhysicsWorld* world = nullptr;
  Rigidbody* body = nullptr;
  std::unique_ptr<LayerRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  btRaycastVehicle::btVehicleTuning tuning;
};

RaycastChassis::RaycastChassis() : impl_(std::make_unique<Impl>()) {}

// The world still holds the action and a listener that captures this object, so both must be
// withdrawn before the memory goes.
RaycastChassis::~RaycastChassis() { Detach(); }

bool RaycastChassis::attached() const { return impl_->vehicle != nullptr; }

Rigidbody* RaycastChassis::body() const { return impl_->body; }

bool RaycastChassis::Attach(PhysicsWorld& world, Rigidbody& body, const VehicleTuning& t) {
  Detach();
  world.EnsureSynced();
  auto* chassis = static_cast<btRigidBody*>(native::BodyHandle(body));
  // Nothing has been stored yet, so attached() stays false and the caller can simply try again.
  if (!chassis) return false;
  auto& dyn = *static_cast<btDiscreteDynamicsWorld*>(native::WorldHandle(world));
  impl_->world = &world;
  impl_->body = &body;
  impl_->raycaster = std::make_unique<LayerRaycaster>(dyn, world, body);
  // Bullet copies these values into each wheel as it is added; later edits to the tuning reach the
  // wheels only through a new Attach.
  btRaycastVehicle::btVehicleTuning& tune = impl_->tuning;
  tune.m_suspensionStiffness = t.suspensionStiffness;
  tune.m_suspensionCompression = t.suspensionCompressionDamping;
  tune.m_suspensionDamping = t.suspensionReboundDamping;
  // Metres to Bullet's centimetres: a rest length of 0.3 gives 30.
  tune.m_maxSuspensionTravelCm = t.suspensionRest * 100.0f;
  tune.m_frictionSlip = t.tyreGrip;
  // Each spring may push with up to three times the car's weight: 35316 N for 1200 kg. The mass is
  // read only here.
  tune.m_maxSuspensionForce = body.mass() * 9.81f * 3.0f;
  impl_->vehicle = std::make_unique<btRaycastVehicle>(tune, chassis, impl_->raycaster.get());
  // Axis indices for right, up and forward: x, y and z.
  impl_->vehicle->setCoordinateSystem(0, 1, 2);
  btVector3 down = native::Point(-Vec3::Up());
  btVector3 axle = native::Point(Vec3::Right());
  // Mounts lie half the track and half the wheelbase from the body's origin: 1.6 by 2.6 m gives
  // 0.8 and 1.3.
  float x = t.track * 0.5f, z = t.wheelBase * 0.5f;
  const Vec3 mounts[kWheels] = {{-x, t.wheelHeight, z}, {x, t.wheelHeight, z}, {-x, t.wheelHeight, -z}, {x, t.wheelHeight, -z}};
  for (int i = 0; i < kWheels; ++i) {
    btWheelInfo& w = impl_->vehicle->addWheel(native::Point(mounts[i]), down, axle, t.suspensionRest, t.wheelRadius,
                                              tune, i < 2);
    w.m_rollInfluence = t.rollInfluence;
  }
  // A car at rest would otherwise fall asleep, and forces applied through the wheels do not wake a
  // Bullet body.
  chassis->setActivationState(DISABLE_DEACTIVATION);
  dyn.addAction(impl_->vehicle.get());
  // The vehicle points at the body, so it must not outlive the body's place in the world. Detach
  // removes the listener by the same key, this.
  world.AddBodyListener(this, [this](Rigidbody& removed) {
    if (&removed == impl_->body) Detach();
  });
  return true;
}

// May be called repeatedly; without a vehicle it returns at once. While attached, the world must
// still exist, because the action and the listener are taken out of it before the vehicle is
// freed.
void RaycastChassis::Detach() {
  if (!impl_->vehicle) return;
  auto& dyn = *static_cast<btDiscreteDynamicsWorld*>(native::WorldHandle(*impl_->world));
  dyn.removeAction(impl_->vehicle.get());
  impl_->world->RemoveBodyListener(this);
  impl_->vehicle.reset();
  impl_->raycaster.reset();
  impl_->world = nullptr;
  impl_->body = nullptr;
}

// The values stay on the wheel until the next call or Reset, so a driver must send zeros to stop
// pushing. A brake of 6000 N at a 0.02 s step becomes an impulse of 120.
void RaycastChassis::SetWheel(int wheel, float driveForce, float brakeForce, float steerDegrees) {
  if (!attached() || wheel < 0 || wheel >= kWheels) return;
  btRaycastVehicle& v = *impl_->vehicle;
  v.applyEngineForce(driveForce, wheel);
  // Bullet's brake is the most impulse per step that rolling resistance may take.
  v.setBrake(brakeForce * Time::fixedDeltaTime(), wheel);
  // Bullet turns a positive angle to the left in our mirrored frame.
  v.setSteeringValue(-steerDegrees * kDegToRad, wheel);
}

bool RaycastChassis::OnGround(int wheel) const {
  return attached() && wheel >= 0 && wheel < kWheels && impl_->vehicle->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

Object* RaycastChassis::WheelGround(int wheel) const {
  // Also covers the detached case, where there is no ray caster to ask.
  if (!OnGround(wheel)) return nullptr;
  const native::CollisionRecord* record = native::RecordOf(impl_->raycaster->Ground(wheel));
  return record ? record->OwnerObject() : nullptr;
}

int RaycastChassis::WheelsOnGround() const {
  int count = 0;
  for (int i = 0; i < kWheels; ++i) count += OnGround(i);
  return count;
}

// Leaves both outputs untouched when detached or given a bad wheel index, so the caller should
// initialise them.
void RaycastChassis::WheelPose(int wheel, Vec3& position, Quat& rotation) const {
  if (!attached() || wheel < 0 || wheel >= kWheels) return;
  // Bullet's transform update forgets the wheel's contact until the next step; the
  // visual must not change what the physics step saw.
  btWheelInfo& info = impl_->vehicle->getWheelInfo(wheel);
  btWheelInfo::RaycastInfo seen = info.m_raycastInfo;
  // True takes the chassis pose from the motion state, which Bullet interpolates between steps, so
  // the wheels move with the drawn body.
  impl_->vehicle->updateWheelTransform(wheel, true);
  info.m_raycastInfo = seen;
  const btTransform& t = info.m_worldTransform;
  position = native::ToPoint(t.getOrigin());
  rotation = native::ToRotation(t.getRotation());
}

// Steering is left as last set; drive and brake are zeroed and stay so until SetWheel is called
// again.
void RaycastChassis::Reset() {
  if (!attached()) return;
  btRaycastVehicle& v = *impl_->vehicle;
  v.resetSuspension();
  for (int i = 0; i < kWheels; ++i) {
    btWheelInfo& w = v.getWheelInfo(i);
    w.m_rotation = 0;
    w.m_deltaRotation = 0;
    // 1 is Bullet's value for full grip, with no skid.
    w.m_skidInfo = 1;
    w.m_engineForce = 0;
    w.m_brake = 0;
    w.m_raycastInfo.m_isInContact = false;  // until the next step casts again from wherever the car is now
  }
  impl_->raycaster->Forget();
}

}  // namespace tr
