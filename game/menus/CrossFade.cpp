#include "game/menus/CrossFade.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CrossFade::Awake() {
  text_ = gameObject().GetComponent<tr::Text>();
  image_ = gameObject().GetComponent<tr::Image>();
  graphic_ = text_ ? static_cast<tr::Graphic*>(text_) : image_;
  if (!graphic_) tr::Log::Warn("CrossFade on " + gameObject().name + " has no text or image to fade");
}

// A showing restarts the sequence: a blink left over from the last showing
// would otherwise run beside the new one.
void CrossFade::OnEnable() {
  CancelInvoke();
  if (graphic_) graphic_->CrossFadeAlpha(0, 0, true);
  Invoke("FadeIn", delayTime);
}

void CrossFade::FadeIn() {
  if (graphic_) graphic_->CrossFadeAlpha(1, duration, true);
  if (loop) Invoke("FadeOut", waitTime);
}

void CrossFade::FadeOut() {
  if (graphic_) graphic_->CrossFadeAlpha(0, duration, true);
  Invoke("FadeIn", duration);
}

// Hidden, it rests fully visible and the blink stops until the next showing.
void CrossFade::OnDisable() {
  CancelInvoke();
  if (graphic_) graphic_->CrossFadeAlpha(1, duration, true);
}

TR_REGISTER(CrossFade, tr::Component) {
  r.Field("duration", &CrossFade::duration);
  r.Field("delayTime", &CrossFade::delayTime);
  r.Field("waitTime", &CrossFade::waitTime);
  r.Field("loop", &CrossFade::loop);
  r.Op("FadeIn", &CrossFade::FadeIn);
  r.Op("FadeOut", &CrossFade::FadeOut);
}
