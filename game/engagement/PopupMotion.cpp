#include "game/engagement/PopupMotion.h"

#include "platform/core/Component.h"
#include "platform/core/Easing.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Tween.h"
#include "platform/ui/Image.h"

namespace PopupMotion {

namespace {

// A popup closed while it still grows (or reopened while it shrinks) takes
// over its panel: the older motion must not keep sizing it.
void StopSizing(tr::Object* panel) {
  tr::Tweens::Cancel(panel, tr::TweenKind::Scale);
  tr::Tweens::Cancel(panel, tr::TweenKind::ScaleFrom);
}

}  // namespace

void PlayIn(tr::Image* background, tr::Object* panel) {
  if (background) {
    tr::Tweens::Cancel(&background->gameObject(), tr::TweenKind::Alpha);
    background->SetOpacity(0);
    tr::Tweens::Alpha(&background->gameObject(), 1, kFadeSeconds);
  }
  if (panel) {
    StopSizing(panel);
    tr::Tweens::ScaleFrom(panel, {0, 0, 0}, kGrowSeconds).SetEase(tr::Ease::OutBack);
  }
}

void Shrink(tr::Object* panel) {
  if (!panel) return;
  StopSizing(panel);
  tr::Tweens::Scale(panel, {0, 0, 0}, kShrinkSeconds).SetEase(tr::Ease::Linear);
}

void Close(tr::Component& popup, tr::Object* panel) {
  Shrink(panel);
  popup.Invoke("HideSelf", kHideAfterSeconds);
}

void ResetScale(tr::Object* panel) {
  if (!panel) return;
  StopSizing(panel);
  panel->transform.SetLocalScale(tr::Vec3::One());
}

}  // namespace PopupMotion
