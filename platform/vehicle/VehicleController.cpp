/*
 * Turns one drive record into wheel forces, once per physics step. FixedUpdate makes sure the
 * chassis is attached, refreshes the speed, takes any gear request, then lets ApplyInput run the
 * gearbox and set the wheels before air forces are added. ApplyInput also publishes the pedals it
 * used, which Update reads each frame to fire the shared throttle hook, while LateUpdate moves the
 * wheel visuals to the chassis's poses.
 */
#include "platform/vehicle/VehicleController.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/PhysicalLimits.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

// One hook shared by all vehicles; the argument tells which car it is.
std::function<void(VehicleController&)> VehicleController::onThrottle;

namespace {
constexpr float kMsToKmh = 3.6f;
constexpr float kStandstill = 0.5f;       // m/s
constexpr float kHoldBrake = 6000.0f;     // newtons per wheel holding a car at rest
// Newtons per wheel, the least braking a wheel gets, so a coasting car slows down.
constexpr float kRollingResistance = 60.0f;
constexpr float kAirDensity = 1.2f;
constexpr float kHandbrakeForce = 8000.0f;
}  // namespace

DriveInput DriveInput::Clamped() const {
  // Infinity also becomes 0 rather than the nearest limit, while 1.7 becomes 1. The gear request
  // passes through unchanged.
  auto clean = [](float v, float lo, float hi) { return std::isfinite(v) ? Clamp(v, lo, hi) : 0.0f; };
  DriveInput out = *this;
  out.throttle = clean(throttle, 0, 1);
  out.brake = clean(brake, 0, 1);
  out.steer = clean(steer, -1, 1);
  out.handbrake = clean(handbrake, 0, 1);
  return out;
}

// The drivetrain keeps a pointer to tuning, so edits reach the gearbox at once, unlike the values
// handed to the chassis on attaching.
VehicleController::VehicleController() : drivetrain_(tuning) {}

Rigidbody* VehicleController::Body() {
  if (!body_ || body_->IsDestroyed()) body_ = gameObject().GetComponent<Rigidbody>();
  return body_;
}

void VehicleController::Start() {
  if (!Body()) Log::Error("vehicle " + gameObject().name + " has no physics body to drive");
  drivetrain_.Reset();
}

// Retried every physics step until the body is simulated, which also reattaches the car after
// OnDisable.
bool VehicleController::EnsureChassis() {
  if (chassis_.attached()) return true;
  Rigidbody* body = Body();
  PhysicsWorld* world = PhysicsWorld::Current();
  return body && world && chassis_.Attach(*world, *body, tuning);
}

void VehicleController::OnDisable() { chassis_.Detach(); }

float VehicleController::forwardSpeed() const {
  Rigidbody* body = const_cast<VehicleController*>(this)->Body();
  // Only motion along the car's nose counts: sliding at 10 m/s, 60 degrees off it, reads 5.
  return body ? Dot(body->velocity(), body->rotation() * Vec3::Forward()) : 0.0f;
}

void VehicleController::SetGear(int value) {
  // Passed on, the keep-gear value would be refused as out of range and logged as an error.
  if (value != DriveInput::kKeepGear) drivetrain_.ShiftTo(value);
}

void VehicleController::SetSpeed(float kmh) {
  Rigidbody* body = Body();
  if (!body || !AcceptMagnitude(kmh, kMaxSpeedKmh, "speed of " + gameObject().name)) return;
  // Replaces the whole velocity, sideways and vertical parts included; 90 km/h becomes 25 m/s.
  body->SetVelocity(body->rotation() * Vec3::Forward() * (kmh / kMsToKmh));
  if (kmh == 0) body->SetAngularVelocity({});
  speed = kmh;
}

void VehicleController::Repair() {
  damaged = false;
  chassis_.Reset();
  drivetrain_.Reset();
  // Also drops a gear request not yet read.
  input = DriveInput();
  throttleInput = brakeInput = steerInput = 0;
}

void VehicleController::FixedUpdate() {
  if (!EnsureChassis()) return;
  float dt = Time::fixedDeltaTime();
  speed = forwardSpeed() * kMsToKmh;
  DriveInput in = canControl ? input.Clamped() : DriveInput();
  if (input.gearRequest != DriveInput::kKeepGear) {
    SetGear(input.gearRequest);
    // Left in place, the request would override the automatic gearbox on every step.
    input.gearRequest = DriveInput::kKeepGear;
  }
  ApplyInput(in, dt);
  ApplyAero();
}

// Automatic gearing backs up when the brake is held at a standstill and goes
// forward again on throttle; in reverse the pedals swap roles.
void VehicleController::ApplyInput(const DriveInput& in, float dt) {
  float v = forwardSpeed();
  if (!tuning.semiAutomatic) {
    // The speed is signed, so rolling backwards at any pace counts as well. The gear changes at
    // once, so the pedals swap in this same step, though drive waits for the shift delay.
    if (gear() >= 1 && in.brake > 0.1f && in.throttle < 0.1f && v < kStandstill) drivetrain_.ShiftTo(-1);
    else if (gear() == -1 && in.throttle > 0.1f && v > -kStandstill) drivetrain_.ShiftTo(1);
  }
  bool reversing = gear() == -1;
  float pedal = reversing && !tuning.semiAutomatic ? in.brake : in.throttle;
  float braking = reversing && !tuning.semiAutomatic ? in.throttle : in.brake;
  if (std::fabs(v) * kMsToKmh >= maxSpeed) pedal = 0;
  float drive = drivetrain_.Update(dt, v, pedal);  // negative in reverse
  // Torque over radius gives force: half pedal with 1500 Nm on a 0.3 m wheel is 2500 N.
  float brakePerWheel = braking * tuning.brakeTorque / tuning.wheelRadius;
  if (pedal < 0.05f && std::fabs(v) < kStandstill) brakePerWheel = std::max(brakePerWheel, kHoldBrake);
  brakePerWheel = std::max(brakePerWheel, kRollingResistance);
  float share = Clamp01(std::fabs(v) * kMsToKmh / 150.0f);
  // At 75 km/h the share is 0.5, so limits of 35 and 10 degrees allow 22.5.
  float steerDegrees = in.steer * Lerp(tuning.maxSteerAngle, tuning.highSpeedSteerAngle, share);
  for (int w = 0; w < RaycastChassis::kWheels; ++w) {
    bool front = w < 2;
    // The handbrake acts on the rear wheels only, on top of the foot brake.
    float brake = brakePerWheel + (front ? 0.0f : in.handbrake * kHandbrakeForce);
    // NaN fails both comparisons, so it reaches the wheels as 0.
    chassis_.SetWheel(w, drive > 0 || drive < 0 ? drive / RaycastChassis::kWheels : 0.0f, brake,
                      front ? steerDegrees : 0.0f);
  }
  // These are the driver's pedals before the reverse swap: backing up on the brake shows as
  // brakeInput and does not fire onThrottle.
  throttleInput = in.throttle;
  brakeInput = in.brake;
  steerInput = in.steer;
}

void VehicleController::ApplyAero() {
  Rigidbody* body = Body();
  Vec3 velocity = body->velocity();
  float v = velocity.Length();
  if (v < 0.1f) return;
  // Grows with the square of speed: a drag area of 0.7 at 30 m/s gives 378 N.
  Vec3 drag = velocity * (-0.5f * kAirDensity * tuning.dragArea * v);
  // Grows linearly with speed and follows the car's own down axis, not the world's.
  Vec3 down = body->rotation() * Vec3::Up() * (-tuning.downForce * 5.0f * v);
  body->AddForce(drag + down);
}

void VehicleController::Update() {
  if (throttleInput > 0.1f && onThrottle) onThrottle(*this);
}

void VehicleController::LateUpdate() {
  // The list may be shorter than four or hold null entries.
  for (size_t i = 0; i < wheelVisuals.size() && i < RaycastChassis::kWheels; ++i) {
    if (!wheelVisuals[i]) continue;
    Vec3 p;
    Quat q;
    chassis_.WheelPose(static_cast<int>(i), p, q);
    wheelVisuals[i]->transform.SetPositionAndRotation(p, q);
  }
}

TR_REGISTER(VehicleController, tr::Component) {
  // Writes to speed and gear go through their setters, so they move the body and shift the
  // gearbox; the fields are set directly.
  r.Property("speed", &VehicleController::GetSpeed, &VehicleController::SetSpeed).Within(kMaxSpeedKmh);
  r.Field("maxSpeed", &VehicleController::maxSpeed).Within(kMaxSpeedKmh);
  r.Field("canControl", &VehicleController::canControl);
  r.Field("throttleInput", &VehicleController::throttleInput);
  r.Field("brakeInput", &VehicleController::brakeInput);
  r.Field("steerInput", &VehicleController::steerInput);
  r.Property("gear", &VehicleController::gear, &VehicleController::SetGear);
  r.Op("Repair", &VehicleController::Repair);
}

}  // namespace tr
