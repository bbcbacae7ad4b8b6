#pragma once
// Toasts in the window: each message is still recorded (the trace sees it as
// headless runs do) and is shown at the bottom of the screen for a few
// seconds, fading in and out; a few can stack.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/UiRenderer.h"
#include "platform/services/Services.h"

namespace tr {

class WindowToasts : public ToastService {
 public:
  static constexpr float kShowSeconds = 2.5f;
  static constexpr float kFadeSeconds = 0.25f;

  explicit WindowToasts(std::unique_ptr<ToastService> recorder) : recorder_(std::move(recorder)) {}

  void ShowToast(const std::string& text) override;
  // The toasts to draw at that unscaled time, oldest first.
  std::span<const ToastView> Visible(float now);

 private:
  struct Shown {
    std::string text;
    float since = -1;  // unscaled time it appeared; -1 when not yet stamped
  };
  std::unique_ptr<ToastService> recorder_;
  std::array<Shown, 3> shown_{};
  size_t next_ = 0;
  std::array<ToastView, 3> views_{};
};

}  // namespace tr
