#include "game/menus/ScaleUI.h"

#include "platform/core/EaseSetting.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"

int ScaleUI::EaseNumber() const { return EaseSetting::ToNumber(easetype); }

void ScaleUI::SetEaseNumber(int value) { EaseSetting::FromNumber(easetype, value, "ScaleUI.easetype"); }

void ScaleUI::OnEnable() {
  pops_.clear();
  for (size_t i = 0; i < buttons.size(); ++i) {
    tr::Object* button = buttons[i];
    if (!button) continue;
    tr::Vec3 scale = button->transform.localScale();
    pops_.push_back({button, scale});
    tr::Tweens::ScaleFrom(button, {0, 0, scale.z}, time)
        .SetIgnoreTimeScale()
        .SetDelay(PopDelay(static_cast<int>(i)))
        .SetEase(easetype);
  }
}

// Hidden before every button has popped: each goes back to its set size, so
// the next showing grows it to that size and not to where it was cut short.
void ScaleUI::OnDisable() {
  for (const Pop& pop : pops_) {
    if (pop.button->IsDestroyed()) continue;
    tr::Tweens::Cancel(pop.button, tr::TweenKind::ScaleFrom);
    pop.button->transform.SetLocalScale(pop.scale);
  }
  pops_.clear();
}

TR_REGISTER(ScaleUI, tr::Component) {
  r.Field("buttons", &ScaleUI::buttons);
  r.Field("time", &ScaleUI::time);
  r.Field("delay", &ScaleUI::delay);
  r.Field("buttonQueDelay", &ScaleUI::buttonQueDelay);
  r.Property("easetype", &ScaleUI::EaseNumber, &ScaleUI::SetEaseNumber);
}
