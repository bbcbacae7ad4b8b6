#pragma once
// The file that keeps the pending notifications in the data folder. Each save
// replaces it whole and is on disk before Save returns: written beside it,
// synced, renamed over it and the folder synced, so a crash leaves either the
// old schedule or the new one, never half of one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/Notification.h"

namespace tr {

struct ScheduledEntry {
  NotificationRequest request;
  std::int64_t dueUtcTicks = 0;  // wall-clock moment it falls due (see WallClock)
};

class NotificationFile {
 public:
  explicit NotificationFile(std::filesystem::path path) : path_(std::move(path)) {}

  // The saved schedule; empty when there is none. A file that cannot be read
  // is moved aside (".unreadable") with a log line, so nothing is lost and
  // the game starts on an empty schedule.
  std::vector<ScheduledEntry> Load() const;
  // False (and a log line) when the schedule could not be made durable.
  bool Save(const std::vector<ScheduledEntry>& entries) const;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tr
