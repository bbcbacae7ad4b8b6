#pragma once
// Return reminders: whenever the app goes to the background, three local
// notifications invite the player back after 3, 12 and 24 hours; coming back
// cancels them, and leaving again schedules a fresh set. ScheduleCustom adds
// a one-off notification five minutes out with a message from `content`.
// It lives on the loader's object for the whole run.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace tr {
struct NotificationRequest;
}

class Notify : public tr::Component {
  TR_COMPONENT(Notify)

 public:
  static constexpr double kCustomDelaySeconds = 5 * 60;

  std::string title;                 // the app's product name, set when the object is created
  std::vector<std::string> content;  // candidate messages of the custom notification

  void ScheduleCustom();

  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ScheduleReminders() const;
};
