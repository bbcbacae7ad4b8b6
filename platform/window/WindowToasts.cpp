/*
 * Keeps the latest toasts in a ring that ShowToast fills and Visible ages and empties.
 */
#include "platform/window/WindowToasts.h"

#include <algorithm>

namespace tr {

void WindowToasts::ShowToast(const std::string& text) {
  if (recorder_) recorder_->ShowToast(text);
  Shown& slot = shown_[next_];
  slot.text = text;
  // No clock reaches this call, so the first Visible stamps the time.
  slot.since = -1;
  next_ = (next_ + 1) % shown_.size();
}

std::span<const ToastView> WindowToasts::Visible(float now) {
  size_t count = 0;
  for (size_t i = 0; i < shown_.size(); ++i) {
    Shown& toast = shown_[(next_ + i) % shown_.size()];  // oldest first
    if (toast.text.empty()) continue;
    if (toast.since < 0) toast.since = now;
    float age = now - toast.since;
    if (age > kShowSeconds) {
      toast.text.clear();
      continue;
    }
    // At age 0.125 this is 0.125 / 0.25 = 0.5, and again at 2.375.
    float opacity = std::min({1.0f, age / kFadeSeconds, (kShowSeconds - age) / kFadeSeconds});
    views_[count++] = {toast.text, std::max(opacity, 0.0f)};
  }
  return {views_.data(), count};
}

}  // namespace tr
