/*
 * Start switches the parent's animator off, and the player's entry into the trigger switches it
 * on. Both go through Animator(), which gives null when there is no obstacle.
 */
#include "game/level/animstart.h"

#include "platform/core/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

tr::Animator* animstart::Animator() const {
  return obstscletoanimate ? obstscletoanimate->GetComponent<tr::Animator>() : nullptr;
}

void animstart::Start() {
  // Replaces whatever the registered field held before.
  obstscletoanimate = gameObject().parent();
  tr::Animator* animator = Animator();
  if (!animator) {
    tr::Log::Warn("animstart on " + gameObject().name + " has no animator on its parent to hold");
    return;
  }
  animator->SetEnabled(false);
}

void animstart::OnTriggerEnter(tr::Collider& other) {
  // A part of a larger body is judged by the tag of the body's object, a collider without a body
  // by its own.
  tr::Rigidbody* body = other.attachedRigidbody();
  const tr::Object& entering = body ? body->gameObject() : other.gameObject();
  if (entering.tag != "Player") return;
  if (tr::Animator* animator = Animator()) animator->SetEnabled(true);
}

TR_REGISTER(animstart, tr::Component) { r.Field("obstscletoanimate", &animstart::obstscletoanimate); }
