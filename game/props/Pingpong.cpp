/*
 * Starts a repeating scale tween towards a fixed size at Start.
 */
#include "game/props/Pingpong.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Tween.h"

namespace {
constexpr float kPulseScale = 1.2f;
constexpr float kLegSeconds = 0.2f;
}  // namespace

void Pingpong::Start() {
  tr::Vec3 to = transform().localScale();
  // Set, not multiplied: an object at (2, 2, 1) shrinks to (1.2, 1.2, 1) on each pulse.
  to.x = kPulseScale;
  to.y = kPulseScale;
  tr::Tweens::Scale(&gameObject(), to, kLegSeconds).SetEase(tr::Ease::InQuad).SetLoopPingPong();
}

TR_REGISTER(Pingpong, tr::Component) {}
