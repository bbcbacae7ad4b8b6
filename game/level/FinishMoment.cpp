/*
 * Enabling the component starts the flash and the banner together, on tweens that ignore the time
 * scale. StampBanner rewinds the banner, scales it in, then lifts and fades it after a delay.
 * Disabling cancels whatever is still running and hides both objects.
 */
#include "game/level/FinishMoment.h"

#include "game/level/SceneActions.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kFlashOpacity = 0.8f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kStampSeconds = 0.35f;
constexpr float kLiftAfter = 0.65f;  // the banner leaves just before the card arrives
constexpr float kLiftSeconds = 0.3f;
constexpr float kLiftBy = 140;       // canvas units upwards
}  // namespace

void FinishMoment::Awake() {
  // Kept from before the first lift, so repeated showings all start from the same place.
  if (banner) bannerAt_ = banner->transform.localPosition();
}

void FinishMoment::OnEnable() {
  if (flash) {
    SceneActions::SetShown(&flash->gameObject(), true);
    flash->SetOpacity(kFlashOpacity);
    tr::Tweens::Alpha(&flash->gameObject(), 0, kFlashSeconds).SetIgnoreTimeScale().SetEase(tr::Ease::OutQuad);
  }
  StampBanner();
}

void FinishMoment::StampBanner() {
  if (!banner) return;
  SceneActions::SetShown(banner, true);
  banner->transform.SetLocalPosition(bannerAt_);
  if (auto* group = banner->GetComponent<tr::CanvasGroup>()) group->SetOpacity(1);
  tr::Tweens::ScaleFrom(banner, {0, 0, 1}, kStampSeconds).SetIgnoreTimeScale().SetEase(tr::Ease::OutBack);
  tr::Tweens::MoveLocal(banner, bannerAt_ + tr::Vec3{0, kLiftBy, 0}, kLiftSeconds)
      .SetIgnoreTimeScale()
      .SetDelay(kLiftAfter)
      .SetEase(tr::Ease::InQuad);
  // Fades alongside the lift, from 0.65 to 0.95 seconds, and its completion hides the banner.
  tr::Tweens::Alpha(banner, 0, kLiftSeconds)
      .SetIgnoreTimeScale()
      .SetDelay(kLiftAfter)
      .SetOnComplete([this] { HideBanner(); });
}

void FinishMoment::HideBanner() { SceneActions::SetShown(banner, false); }

// Hidden mid-moment: everything goes back to how it was made, so the next showing plays it whole.
void FinishMoment::OnDisable() {
  if (flash) {
    tr::Tweens::Cancel(&flash->gameObject(), tr::TweenKind::Alpha);
    SceneActions::SetShown(&flash->gameObject(), false);
  }
  // The banner may be destroyed before this component is disabled, so it is checked before use.
  if (banner && !banner->IsDestroyed()) {
    tr::Tweens::CancelAll(banner);
    // A stamp cut short leaves the banner partly scaled. StampBanner resets position and opacity
    // itself, but the scale is restored only here.
    banner->transform.SetLocalScale({1, 1, 1});
    HideBanner();
  }
}

TR_REGISTER(FinishMoment, tr::Component) {
  r.Field("flash", &FinishMoment::flash);
  r.Field("banner", &FinishMoment::banner);
  r.Op("HideBanner", &FinishMoment::HideBanner);
}
