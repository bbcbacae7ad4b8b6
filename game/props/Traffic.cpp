/*
 * Moves a vehicle steadily along its own axis; tagged triggers set its rotation and thereby its
 * direction of travel.
 */
#include "game/props/Traffic.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace {
constexpr tr::Vec3 kFirstTurn{-90, 180, 0};  // relative to the parent
constexpr tr::Vec3 kSecondTurn{-90, 0, 0};   // in the world
}  // namespace

// Self space makes each turn steer the vehicle. At speed 500 a 0.02 s frame covers 10 units.
void Traffic::Update() { transform().Translate(tr::Vec3{0, -1, 0} * (speed * tr::Time::deltaTime()), tr::Space::Self); }

void Traffic::OnTriggerEnter(tr::Collider& other) {
  const std::string& tag = other.gameObject().tag;
  // Both turns set fixed angles instead of adding to the current ones, so repeated touches do not
  // build up.
  if (tag == "TrafficTrigger1") transform().SetLocalEulerAngles(kFirstTurn);
  else if (tag == "TrafficTrigger2") transform().SetEulerAngles(kSecondTurn);
}

TR_REGISTER(Traffic, tr::Component) {
  r.Field("speed", &Traffic::speed);
  r.Field("moveTo", &Traffic::moveTo);
}
