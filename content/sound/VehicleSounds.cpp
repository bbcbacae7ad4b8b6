/*
 * Drives a vehicle's looping sounds from its physics and controls. Start creates the loops silent
 * and already playing; Update then only sets volume and pitch, so nothing restarts as the car
 * speeds up or slows down. Impacts arrive separately as collisions and play once through the
 * engine's source, which is why both paths give up until Start has made it.
 */
#include "content/sound/VehicleSounds.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace content {

using namespace tr;  // the engine layer's types, throughout

TR_REGISTER(VehicleSounds, tr::Component) {
  r.Field("engineVolume", &VehicleSounds::engineVolume);
  r.Field("hearing", &VehicleSounds::hearing);
  r.Field("wind", &VehicleSounds::wind);
}

namespace {

constexpr float kIdlePitch = 0.7f;
constexpr float kRevPitch = 1.6f;        // added at the top of the rev range
constexpr float kSlideStart = 2.0f;      // m/s sideways before the tyres sing
constexpr float kSlideFull = 7.0f;
constexpr float kWindFull = 45.0f;       // m/s at which the wind is at full
constexpr float kHardestImpact = 15.0f;  // m/s of closing speed for a full thump
constexpr float kImpactGap = 0.15f;      // seconds between thumps

}  // namespace

// Each loop sits on a child object of its own, so its pitch and volume change without touching the
// others.
AudioSource* VehicleSounds::Loop(const char* clipName) {
  Object* holder = gameObject().world().CreateObject(clipName, &gameObject());
  auto* source = holder->AddComponent<AudioSource>();
  source->clip = AssetLibrary::Get().Clip(clipName);
  source->loop = true;
  source->volume = 0;
  source->Play();
  return source;
}

void VehicleSounds::Start() {
  engine_ = Loop("engine");
  tyres_ = Loop("tyres");
  if (wind) wind_ = Loop("wind");
  impact_ = AssetLibrary::Get().Clip("impact");
}

// With hearing at 90, a car 45 metres away plays at half volume. Without a main camera nothing is
// faded.
float VehicleSounds::Nearness() const {
  const Camera* camera = Camera::main();
  if (!camera) return 1;
  float d = Distance(camera->transform().position(), transform().position());
  return Clamp01(1 - d / std::max(hearing, 1.0f));
}

void VehicleSounds::Update() {
  const auto* car = gameObject().GetComponent<VehicleController>();
  const auto* body = gameObject().GetComponent<Rigidbody>();
  if (!car || !engine_) return;
  float near = Nearness();
  const VehicleTuning& t = car->tuning;
  // The floor of 1 avoids dividing by zero when both rev limits are equal. Halfway between the
  // limits revs is 0.5 and the pitch 0.7 + 0.5 * 1.6 = 1.5.
  float revs = Clamp01((car->rpm() - t.minEngineRpm) / std::max(t.maxEngineRpm - t.minEngineRpm, 1.0f));
  engine_->pitch = kIdlePitch + revs * kRevPitch;
  // Under load the engine is loud; coasting it drops to a murmur.
  engine_->volume = engineVolume * (0.35f + 0.65f * Clamp01(std::fabs(car->throttleInput))) * near;
  Vec3 velocity = body ? body->velocity() : Vec3{};
  float sideways = std::fabs(Dot(velocity, transform().right()));
  float locked = car->brakeInput > 0.8f && std::fabs(car->speed) > 25 ? 0.6f : 0.0f;
  // The louder cause wins instead of adding up: sliding at 4.5 m/s gives 0.5, but hard braking at
  // speed lifts that to 0.6.
  tyres_->volume = std::max(Clamp01((sideways - kSlideStart) / (kSlideFull - kSlideStart)), locked) * 0.7f * near;
  if (wind_) {
    float speed = velocity.Length();
    // Squaring keeps the wind faint at low speed: 22.5 m/s gives 0.25 * 0.5 = 0.125.
    wind_->volume = Clamp01(speed / kWindFull) * Clamp01(speed / kWindFull) * 0.5f;
    wind_->pitch = 0.8f + Clamp01(speed / kWindFull) * 0.5f;
  }
}

void VehicleSounds::OnCollisionEnter(const Collision& collision) {
  float now = Time::time();
  if (!engine_ || now - lastImpact_ < kImpactGap) return;
  float force = Clamp01(collision.relativeVelocity.Length() / kHardestImpact);
  // Below 1.5 m/s of closing speed the hit is dropped before its time is stored, so a light scrape
  // cannot mute a real crash right after it.
  if (force < 0.1f) return;
  lastImpact_ = now;
  engine_->PlayOneShot(impact_, force * Nearness());
}

}  // namespace content
