#pragma once
// The app's local notifications on the desktop: a schedule kept in the data
// folder (see NotificationFile), so what was scheduled outlives a restart
// and a crash. While the game runs, the frame loop's Poll delivers each one
// when the wall clock (WallClock) reaches its moment, through `deliver`: a
// desktop notification, or a toast where the desktop has no notification
// service. Every request is also handed to `recorder`, which writes it into
// the trace, and every delivery is traced as `notify deliver ID TITLE TEXT`.
#include <functional>
#include <memory>
#include <vector>

#include "platform/services/NotificationFile.h"
#include "platform/services/Services.h"

namespace tr {

class ScheduledNotifications : public NotificationService {
 public:
  using Delivery = std::function<void(const NotificationRequest&)>;

  ScheduledNotifications(std::filesystem::path file, std::unique_ptr<NotificationService> recorder, Delivery deliver);

  void Schedule(const NotificationRequest& request) override;
  void Cancel(int id) override;
  void CancelAll() override;
  std::vector<PendingNotification> Pending() const override;
  void Poll() override;

 private:
  void Save() const;

  NotificationFile file_;
  std::unique_ptr<NotificationService> recorder_;
  Delivery deliver_;
  std::vector<ScheduledEntry> entries_;  // soonest first
};

// Puts the scheduled notifications in place of `services.notifications`, kept
// in the data folder; the service that was there keeps recording. With
// `desktop`, deliveries go to the session's desktop notification service when
// there is one; otherwise (and always without it) they show as toasts.
void InstallScheduledNotifications(Services& services, const std::filesystem::path& dataFolder, bool desktop);

}  // namespace tr
