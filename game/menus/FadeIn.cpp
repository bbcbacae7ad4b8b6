/*
 * Lowers the black image's opacity by each frame's share of `fadeInTime`.
 */
#include "game/menus/FadeIn.h"

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

void FadeIn::Start() {
  image_ = gameObject().GetComponent<tr::Image>();
  opacity_ = 1;
  if (image_) image_->SetColor(tr::Color::Black());
}

void FadeIn::Update() {
  // Leaving here also keeps a `fadeInTime` of zero from reaching the division below.
  if (tr::Time::timeSinceLevelLoad() >= fadeInTime) {
    gameObject().SetActive(false);
    return;
  }
  opacity_ -= tr::Time::deltaTime() / fadeInTime;
  if (image_) image_->SetColor({0, 0, 0, opacity_});
}

TR_REGISTER(FadeIn, tr::Component) { r.Field("fadeInTime", &FadeIn::fadeInTime); }
