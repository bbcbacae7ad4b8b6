#include "platform/ui/Graphic.h"

#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace tr {

TR_REGISTER(Graphic, Component) {
  r.Property("color", &Graphic::color, &Graphic::SetColor);
  r.Property("alpha", &Graphic::Opacity, &Graphic::SetOpacity);
  r.Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::SetColor(Color value) {
  color_ = value;
  SetOpacity(value.a);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  StopCoroutine(fade_);
  fade_ = {};
  float target = Clamp01(CheckedNumber(alpha, 0, "cross-fade alpha"));
  duration = CheckedNumber(duration, 0, "cross-fade duration");
  if (Opacity() == target) return;
  // Without a running frame loop there is nothing to step the fade, so it lands at once.
  if (duration <= 0 || !gameObject().activeInHierarchy() || IsDestroyed() || !Scheduler::Current()) {
    SetOpacity(target);
    return;
  }
  fade_ = StartCoroutine(CrossFade(Opacity(), target, duration, ignoreTimeScale));
}

Routine Graphic::CrossFade(float from, float to, float duration, bool ignoreTimeScale) {
  for (float elapsed = 0;;) {
    elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (elapsed >= duration) {
      SetOpacity(to);  // exactly the end value, whatever the float rounding
      co_return;
    }
    SetOpacity(from + (to - from) * (elapsed / duration));
    co_await NextFrame{};
  }
}

}  // namespace tr
