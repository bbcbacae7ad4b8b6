#include "game/engagement/PopupMotion.h"

#include "platform/core/Easing.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Tween.h"
#include "platform/ui/Image.h"

namespace PopupMotion {

void PlayIn(tr::Image* background, tr::Object* panel) {
  if (background) background->SetOpacity(0);
  if (panel) tr::Tweens::ScaleFrom(panel, {0, 0, 0}, kGrowSeconds).SetEase(tr::Ease::OutBack);
  if (background) tr::Tweens::Alpha(&background->gameObject(), 1, kFadeSeconds);
}

void Shrink(tr::Object* panel) {
  if (panel) tr::Tweens::Scale(panel, {0, 0, 0}, kShrinkSeconds).SetEase(tr::Ease::Linear);
}

void ResetScale(tr::Object* panel) {
  if (panel) panel->transform.SetLocalScale(tr::Vec3::One());
}

}  // namespace PopupMotion
