/*
 * On the player's entry it disables the solid collider and the listed renderers and shows the
 * effect, leaving the object itself active.
 */
#include "game/props/WoodenBox.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Colliders.h"

void WoodenBox::OnTriggerEnter(tr::Collider& other) {
  if (other.gameObject().tag != "Player") return;
  // The solid box, not the trigger that reported the car.
  for (const auto& component : gameObject().components()) {
    // Each solid box collider on the object is switched off; the trigger stays enabled, so a later
    // entry just repeats the same steps.
    if (auto* box = dynamic_cast<tr::BoxCollider*>(component.get()); box && !box->isTrigger()) box->SetEnabled(false);
  }
  for (tr::MeshRenderer* mesh : woodMesh) {
    if (mesh) mesh->SetEnabled(false);
  }
  if (blastEffect) blastEffect->SetActive(true);
}

TR_REGISTER(WoodenBox, tr::Component) {
  r.Field("woodMesh", &WoodenBox::woodMesh);
  r.Field("blastEffect", &WoodenBox::blastEffect);
}
