/*
 * Pointer events only set a flag, and Update turns that flag into scale tweens on the button's own
 * object. The private shownDown_ remembers that a shrink was started, so the return to full size
 * is issued once, on the first update after the release.
 */
#include "game/camera_controls/ButtonAnimation.h"

#include "platform/core/EaseSetting.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"

namespace {
constexpr float kHeldScale = 0.9f;
constexpr float kHeldSeconds = 0.1f;
}  // namespace

int ButtonAnimation::EaseNumber() const { return EaseSetting::ToNumber(effectType); }

void ButtonAnimation::SetEaseNumber(int value) { EaseSetting::FromNumber(effectType, value, "ButtonAnimation.effectType"); }

void ButtonAnimation::OnPointerDown(const tr::PointerEvent&) { pressed = true; }

void ButtonAnimation::OnPointerUp(const tr::PointerEvent&) { pressed = false; }

void ButtonAnimation::Update() {
  tr::Object* button = &gameObject();
  float z = button->transform.localScale().z;
  if (pressed) {
    shownDown_ = true;
    // Restarted each held frame: the new press replaces the last one.
    tr::Tweens::Cancel(button, tr::TweenKind::Scale);
    tr::Tweens::Scale(button, {kHeldScale, kHeldScale, z}, kHeldSeconds).SetEase(effectType).SetIgnoreTimeScale();
  } else if (shownDown_) {
    // Disabling a held button clears pressed but not shownDown_, so the first update after it is
    // enabled again still restores the size.
    shownDown_ = false;
    tr::Tweens::Cancel(button, tr::TweenKind::Scale);
    // With a duration of 0 the size jumps back instead of easing.
    tr::Tweens::Scale(button, {1, 1, z}, 0).SetIgnoreTimeScale();
  }
}

TR_REGISTER(ButtonAnimation, tr::Component) {
  r.Property("effectType", &ButtonAnimation::EaseNumber, &ButtonAnimation::SetEaseNumber);
  r.Field("Direction", &ButtonAnimation::Direction);
  r.Field("pressed", &ButtonAnimation::pressed);
}
