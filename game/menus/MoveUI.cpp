/*
 * Runs two independent motions from OnEnable: position tweens for the listed widgets and an alpha
 * fade stepped in Update. `slides_` remembers where each widget belongs, so OnDisable can undo an
 * unfinished entrance.
 */
#include "game/menus/MoveUI.h"

#include <algorithm>

#include "platform/core/EaseSetting.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/ui/CanvasGroup.h"

int MoveUI::EaseNumber() const { return EaseSetting::ToNumber(easeEffect); }

void MoveUI::SetEaseNumber(int value) { EaseSetting::FromNumber(easeEffect, value, "MoveUI.easeEffect"); }

void MoveUI::Awake() {
  group_ = gameObject().GetComponent<tr::CanvasGroup>();
  // From here on `group_` is set, which OnEnable and Update rely on when they use it without a
  // check.
  if (!group_) group_ = gameObject().AddComponent<tr::CanvasGroup>();
}

void MoveUI::OnEnable() {
  slides_.clear();
  SlideIn(top_UI, 1, moveFrom);
  SlideIn(bottom_UI, 1, -moveFrom);
  SlideIn(right_UI, 0, moveFrom);
  SlideIn(left_UI, 0, -moveFrom);
  elapsed_ = 0;
  fading_ = true;
  group_->SetAlpha(0);
}

void MoveUI::SlideIn(const std::vector<tr::Object*>& widgets, int axis, float start) {
  for (tr::Object* widget : widgets) {
    if (!widget) continue;
    // The home position is read before the tween moves the widget, and it is right only if the
    // last entrance finished or was undone by OnDisable.
    tr::Vec3 home = widget->transform.position();
    tr::Vec3 from = home;
    (axis == 0 ? from.x : from.y) = start;
    slides_.push_back({widget, home});
    tr::Tweens::MoveFrom(widget, from, time).SetDelay(delay).SetEase(easeEffect);
  }
}

// A page hidden in the middle of its entrance puts every widget back where it
// belongs, so the next showing slides them in to the right place again.
void MoveUI::OnDisable() {
  for (const Slide& slide : slides_) {
    if (slide.widget->IsDestroyed()) continue;
    // Cancelled before the position is restored, or a running tween would move the widget away
    // again.
    tr::Tweens::Cancel(slide.widget, tr::TweenKind::MoveFrom);
    slide.widget->transform.SetPosition(slide.home);
  }
  slides_.clear();
}

void MoveUI::Update() {
  if (!fading_) return;
  elapsed_ += tr::Time::deltaTime();
  if (elapsed_ > alphaDuration) {
    group_->SetAlpha(1);
    fading_ = false;
    return;
  }
  // With 3 s of fade, alpha is 0.5 after 1.5 s, the moment the slides end at their default delay
  // and time.
  group_->SetAlpha(std::min(elapsed_ / alphaDuration, 1.0f));
}

TR_REGISTER(MoveUI, tr::Component) {
  r.Field("top_UI", &MoveUI::top_UI);
  r.Field("bottom_UI", &MoveUI::bottom_UI);
  r.Field("right_UI", &MoveUI::right_UI);
  r.Field("left_UI", &MoveUI::left_UI);
  r.Field("time", &MoveUI::time);
  r.Field("delay", &MoveUI::delay);
  r.Field("moveFrom", &MoveUI::moveFrom);
  r.Property("easeEffect", &MoveUI::EaseNumber, &MoveUI::SetEaseNumber);
  r.Constant("alphaDuration", MoveUI::alphaDuration);
}
