/*
 * Swaps in a separate material at Start, then sets its texture offset from game time each frame.
 */
#include "game/props/MaterialOffset.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/graphics/MeshRenderer.h"

void MaterialOffset::Start() {
  auto* renderer = gameObject().GetComponent<tr::MeshRenderer>();
  if (!renderer) return;
  // The object's id in the name gives each scrolling object a material name of its own.
  own_ = &tr::Material::Get("scrolling_" + std::to_string(gameObject().id()));
  if (const tr::Material* shared = renderer->material) {
    own_->color = shared->color;
    own_->mainTexture = shared->mainTexture;
    own_->textureScale = shared->textureScale;
    own_->unlit = shared->unlit;
  }
  renderer->material = own_;
}

void MaterialOffset::Update() {
  // Worked out from total time, not added up: at speed 0.5 the offset after 4 s is -2.
  if (own_) own_->textureOffset = {0, -(tr::Time::time() * scrollSpeed)};
}

TR_REGISTER(MaterialOffset, tr::Component) { r.Field("scrollSpeed", &MaterialOffset::scrollSpeed); }
