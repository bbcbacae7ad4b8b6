/*
 * Shows the hint object only while its key is absent from the store. Start hides the object,
 * returns if the key exists, and otherwise shows it, starts the pulse and schedules HideHandHelp,
 * which hides the object and stops the pulse.
 */
#include "game/menus/UpgradeHandHelp.h"

#include "game/menus/MenuSteps.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace {
constexpr const char* kShownKey = "handhelp";  // only its presence counts
constexpr float kPulseScale = 0.8f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kShowSeconds = 2;
}  // namespace

void UpgradeHandHelp::Start() {
  if (!handHelpObj) {
    tr::Log::Warn("garage hand hint has no hint object");
    return;
  }
  hand_ = handHelpObj->Child(0);
  MenuSteps::SetShown(handHelpObj, false);
  tr::KeyValueStore& store = tr::Store();
  if (store.HasKey(kShownKey)) return;
  MenuSteps::SetShown(handHelpObj, true);
  // Stored as soon as the hint appears, not when it is hidden, so a player who leaves before the
  // two seconds are over does not get it again.
  store.SetInt(kShownKey, 1);
  if (hand_) {
    tr::Vec3 scale = hand_->transform.localScale();
    tr::Tweens::Scale(hand_, {kPulseScale, kPulseScale, scale.z}, kPulseSeconds)
        .SetEase(tr::Ease::Linear)
        .SetLoopPingPong();
  }
  Invoke("HideHandHelp", kShowSeconds);
}

void UpgradeHandHelp::HideHandHelp() {
  MenuSteps::SetShown(handHelpObj, false);
  // The pulse never ends by itself; nobody sees it once the hint is gone.
  if (hand_) tr::Tweens::Cancel(hand_, tr::TweenKind::Scale);
}

TR_REGISTER(UpgradeHandHelp, tr::Component) {
  r.Field("handHelpObj", &UpgradeHandHelp::handHelpObj);
  r.Op("HideHandHelp", &UpgradeHandHelp::HideHandHelp);
}
