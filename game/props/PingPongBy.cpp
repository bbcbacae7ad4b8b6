/*
 * Starts a repeating scale tween whose far end is worked out from the object's scale at Start.
 */
#include "game/props/PingPongBy.h"

#include "platform/core/EaseSetting.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Tween.h"

void PingPong::SetEaseNumber(int value) { EaseSetting::FromNumber(effectType, value, "PingPong"); }

void PingPong::Start() {
  tr::Vec3 scale = transform().localScale();
  // z keeps its size: (2, 1, 1) with both factors at 1.3 pulses to (2.6, 1.3, 1).
  tr::Vec3 to{scale.x * X, scale.y * Y, scale.z};
  tr::Tweens::Scale(&gameObject(), to, time).SetEase(effectType).SetLoopPingPong();
}

TR_REGISTER(PingPong, tr::Component) {
  r.Field("X", &PingPong::X);
  r.Field("Y", &PingPong::Y);
  r.Field("time", &PingPong::time);
  r.Property("effectType", &PingPong::EaseNumber, &PingPong::SetEaseNumber);
}
