/*
 * Hands the whole motion to one repeating tween at Start.
 */
#include "game/props/LoopMoveTween.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Tween.h"

namespace {
constexpr float kTopY = 2;
constexpr float kLegSeconds = 1;
}  // namespace

void LoopMoveTween::Start() {
  // Local x and z are kept, so (3, 0.5, 1) rises to (3, 2, 1).
  tr::Vec3 top = transform().localPosition();
  top.y = kTopY;
  tr::Tweens::MoveLocal(&gameObject(), top, kLegSeconds).SetEase(tr::Ease::Linear).SetLoopPingPong();
}

TR_REGISTER(LoopMoveTween, tr::Component) {}
