/*
 * Queues local notifications with the platform's service. A pause or a resume first cancels what
 * is scheduled, and a pause then queues the reminder table afresh, so repeated trips to the
 * background do not pile up sets. The custom notification is queued on request with a message
 * drawn at random. Both kinds share the title that Awake fills in, and without a service neither
 * is scheduled.
 */
#include "game/engagement/Notify.h"

#include <array>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Register.h"
#include "platform/services/Services.h"

namespace {

struct Reminder {
  double delaySeconds;
  const char* text;
  const char* smallIcon;
};

constexpr double kHour = 3600;
const std::array<Reminder, 3> kReminders{{
    {3 * kHour, "You are missing your rewards, Tap to collect.", "heart"},
    {12 * kHour, "Come and play your favourite game.", "star"},
    {24 * kHour, "You are missing your rewards, Tap to collect.", "bell"},
}};
// Each reminder has its own id, so one can never replace another.
constexpr int kFirstReminderId = 1;
const tr::Color kReminderColor{0, 0.6f, 1, 1};
const tr::Color kCustomColor{0, 0.5f, 0, 1};

tr::NotificationService* Notifications() { return tr::Services::Current().notifications.get(); }

}  // namespace

void Notify::Awake() {
  // Overwrites whatever the registered title field held; without an app service the title is
  // empty.
  const tr::AppService* app = tr::Services::Current().app.get();
  title = app ? app->ProductName() : std::string();
}

void Notify::OnApplicationPause(bool paused) {
  tr::NotificationService* service = Notifications();
  if (!service) return;
  service->CancelAll();
  if (paused) ScheduleReminders();
}

// The caller has already found the service non-null, so it is used here untested; a new caller
// must check first. Ids run 1, 2, 3 in table order.
void Notify::ScheduleReminders() const {
  tr::NotificationService* service = Notifications();
  int id = kFirstReminderId;
  for (const Reminder& reminder : kReminders) {
    tr::NotificationRequest request;
    request.id = id++;
    request.title = title;
    request.text = reminder.text;
    request.delaySeconds = reminder.delaySeconds;
    request.smallIcon = reminder.smallIcon;
    request.smallIconColor = kReminderColor;
    service->Schedule(request);
  }
}

void Notify::ScheduleCustom() {
  tr::NotificationService* service = Notifications();
  if (!service) return;
  if (content.empty()) {
    tr::Log::Warn("Notify.ScheduleCustom: the content list has no message; nothing scheduled");
    return;
  }
  tr::Random& random = tr::Random::Shared();
  tr::NotificationRequest request;
  request.id = random.Range(0, std::numeric_limits<int>::max());  // 0 ... 2147483646
  request.title = title;
  // The upper bound is exclusive: three messages give index 0, 1 or 2. The empty check above keeps
  // the range from being 0 to 0.
  request.text = content[static_cast<size_t>(random.Range(0, static_cast<int>(content.size())))];
  request.delaySeconds = kCustomDelaySeconds;
  request.smallIcon = "heart";
  request.smallIconColor = kCustomColor;
  request.largeIcon = "app_icon";
  request.ticker = "Ticker";
  request.sound = true;
  request.vibration = true;
  request.light = true;
  service->Schedule(request);
}

TR_REGISTER(Notify, tr::Component) {
  r.Field("title", &Notify::title);
  r.Field("content", &Notify::content);
  r.Op("ScheduleCustom", &Notify::ScheduleCustom);
}
