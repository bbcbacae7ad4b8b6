/*
 * Turns a collision with a vehicle into a timed push. The hit stores the vehicle and raises two
 * class-wide flags, each physics step applies force while explodeNow holds, and two chained
 * delayed calls lower the flags again, StopPush first and ReleaseGround after it.
 */
#include "game/props/BlastBarrel.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

bool BlastBarrel::explodeNow = false;
bool BlastBarrel::resetGroundCollision = false;

namespace {
constexpr float kBlastForce = 30000;
constexpr float kBlastRadius = 4000;
constexpr float kBlastUpward = 100;
constexpr float kPushSeconds = 0.5f;
// Counted from the end of the push, so ground handling comes back about 0.5 + 10 = 10.5 seconds
// after a single hit.
constexpr float kGraceSeconds = 10;
}  // namespace

void BlastBarrel::OnCollisionEnter(const tr::Collision& collision) {
  if (!collision.other || !collision.other->GetComponent<tr::VehicleController>()) return;
  if (explosionEffect) explosionEffect->SetActive(true);
  if (auto* mesh = gameObject().GetComponent<tr::MeshRenderer>()) mesh->SetEnabled(false);
  explodeObj = collision.other;
  explodeNow = true;
  resetGroundCollision = true;
  Invoke("StopPush", kPushSeconds);
}

void BlastBarrel::FixedUpdate() {
  // explodeObj keeps its value after the push ends, so the vehicle may be gone by the time a flag
  // is raised again; it is checked before its components are looked up.
  if (!explodeNow || !explodeObj || explodeObj->IsDestroyed()) return;
  if (auto* body = explodeObj->GetComponent<tr::Rigidbody>()) {
    body->AddExplosionForce(kBlastForce, transform().position(), kBlastRadius, kBlastUpward, tr::ForceMode::Force);
  }
}

void BlastBarrel::StopPush() {
  explodeNow = false;
  Invoke("ReleaseGround", kGraceSeconds);
}

void BlastBarrel::ReleaseGround() { resetGroundCollision = false; }

// The flags are class-wide but their release is this barrel's delayed call:
// a level left inside the grace would otherwise keep the next level's
// ground handling off for good.
void BlastBarrel::OnDestroy() {
  // IsInvoking asks about this barrel's own pending calls, so destroying a barrel that was not hit
  // leaves a push started by another one running.
  if (IsInvoking("StopPush")) explodeNow = false;
  if (IsInvoking("StopPush") || IsInvoking("ReleaseGround")) resetGroundCollision = false;
}

TR_REGISTER(BlastBarrel, tr::Component) {
  r.Field("explosionEffect", &BlastBarrel::explosionEffect);
  r.Field("explodeObj", &BlastBarrel::explodeObj);
  r.StaticField("explodeNow", &BlastBarrel::explodeNow);
  r.StaticField("resetGroundCollision", &BlastBarrel::resetGroundCollision);
  r.Op("StopPush", &BlastBarrel::StopPush);
  r.Op("ReleaseGround", &BlastBarrel::ReleaseGround);
}
