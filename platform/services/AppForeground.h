#pragma once
// Whether the app is in the foreground, from what the window reports: it
// goes to the background when its window is minimised or loses the focus,
// and comes back when it is shown again with the focus. Each report answers
// the change it makes, so the game hears one pause per stay in the
// background however many window events brought it there.
#include <optional>

namespace tr {

class AppForeground {
 public:
  // True: the app has just been paused; false: resumed; nothing: no change.
  std::optional<bool> Minimised(bool minimised);
  std::optional<bool> Focused(bool focused);
  bool paused() const { return minimised_ || !focused_; }

 private:
  std::optional<bool> Change(bool wasPaused) const;
  bool minimised_ = false;
  bool focused_ = true;
};

}  // namespace tr
