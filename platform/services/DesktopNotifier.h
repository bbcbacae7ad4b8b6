#pragma once
// Desktop notifications through the session's notification service on the
// D-Bus session bus (org.freedesktop.Notifications).
#include <memory>
#include <string>

#include "platform/services/Notification.h"

namespace tr {

class DesktopNotifier {
 public:
  // The notifier of this desktop session; null when the session has no bus.
  static std::shared_ptr<DesktopNotifier> ForSession();
  // The notifier on the bus at that address (a private bus under test); null when it cannot be reached.
  static std::shared_ptr<DesktopNotifier> OnBus(const std::string& address);
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // False (and a log line) when no notification service took it.
  bool Show(const NotificationRequest& request);

 private:
  struct Bus;
  explicit DesktopNotifier(std::unique_ptr<Bus> bus);
  std::unique_ptr<Bus> bus_;
};

}  // namespace tr
