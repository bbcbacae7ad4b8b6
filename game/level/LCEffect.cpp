/*
 * Switches one list of objects on and leaves a delayed call to switch the same list off, with the
 * static instance as the way in for other code.
 */
#include "game/level/LCEffect.h"

#include "game/level/SceneActions.h"
#include "platform/core/Register.h"

LCEffect* LCEffect::_instance = nullptr;

namespace {
constexpr float kEffectSeconds = 10;
}

void LCEffect::Awake() { _instance = this; }

void LCEffect::ShowLevelCompleteEffect() {
  for (tr::Object* effect : levelCompleteEffect) SceneActions::SetShown(effect, true);
  // The delay counts from this call, and the hide walks the list as it stands then.
  Invoke("HideLevelCompleteEffect", kEffectSeconds);
}

void LCEffect::HideLevelCompleteEffect() {
  for (tr::Object* effect : levelCompleteEffect) SceneActions::SetShown(effect, false);
}

TR_REGISTER(LCEffect, tr::Component) {
  r.Instance(&LCEffect::_instance);
  r.Field("levelCompleteEffect", &LCEffect::levelCompleteEffect);
  r.Op("ShowLevelCompleteEffect", &LCEffect::ShowLevelCompleteEffect);
  r.Op("HideLevelCompleteEffect", &LCEffect::HideLevelCompleteEffect);
}
