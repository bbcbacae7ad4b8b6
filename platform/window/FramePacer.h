#pragma once
// Holds frames to the display's rate when the display cannot (no vsync): a
// software renderer would otherwise draw as fast as it can, every core busy
// with frames the screen never shows.
#include <functional>

namespace tr {

class FramePacer {
 public:
  using Clock = std::function<double()>;        // seconds, steadily rising
  using Sleep = std::function<void(double)>;    // seconds to wait
  // The steady clock and the thread's sleep unless told otherwise.
  explicit FramePacer(double framesPerSecond, Clock clock = nullptr, Sleep sleep = nullptr);

  // Waits out what is left of this frame's slot. A frame late by more than a
  // whole slot starts the count afresh instead of rushing the next ones.
  void EndFrame();

  double period() const { return period_; }

 private:
  double period_;
  Clock clock_;
  Sleep sleep_;
  double deadline_ = 0;
  bool started_ = false;
};

}  // namespace tr
