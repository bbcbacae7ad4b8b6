#pragma once
// A local notification as the game asks for it, and one still waiting to be
// delivered.
#include <string>

#include "platform/core/Math.h"

namespace tr {

struct NotificationRequest {
  int id = 0;  // a later request with the same id replaces the earlier one
  std::string title;
  std::string text;
  double delaySeconds = 0;
  std::string smallIcon;             // "heart", "star", "bell" ...
  Color smallIconColor{1, 1, 1, 1};  // tints the small icon
  std::string largeIcon;             // empty: the app's own icon
  std::string ticker;                // read out by accessibility services
  bool sound = false;
  bool vibration = false;
  bool light = false;
};

struct PendingNotification {
  NotificationRequest request;
  double secondsLeft = 0;
};

}  // namespace tr
