/*
 * Keeps pending notifications sorted by due time in UTC ticks and writes the whole list to disk
 * whenever it changes. The constructor and Schedule maintain the order that Poll depends on: Poll
 * takes the due entries off the front, saves, then hands them to the delivery callback.
 * InstallScheduledNotifications supplies that callback and wraps the service installed before.
 */
#include "platform/services/ScheduledNotifications.h"

#include <algorithm>
#include <cmath>

#include "platform/calendar/BinaryDate.h"
#include "platform/calendar/WallClock.h"
#include "platform/core/DataFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/services/DesktopNotifier.h"

namespace tr {

namespace {

// A negative, NaN or infinite delay gives 0, so infinity means at once and not the cap. A finite
// one is cut to 3,153,600,000 s before the cast, because converting an out-of-range double to an
// integer is undefined.
std::int64_t DelayTicks(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return 0;
  constexpr double kLongest = 100.0 * 365 * 86'400;  // a century: beyond it a delay means nothing
  return static_cast<std::int64_t>(std::min(seconds, kLongest) * kTicksPerSecond);
}

}  // namespace

ScheduledNotifications::ScheduledNotifications(std::filesystem::path file,
                                               std::unique_ptr<NotificationService> recorder, Delivery deliver)
    : file_(std::move(file)), recorder_(std::move(recorder)), deliver_(std::move(deliver)) {
  entries_ = file_.Load();
  // Poll stops at the first entry that lies in the future, so the order must hold whatever the
  // file contained. Entries with equal times stay in file order.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const ScheduledEntry& a, const ScheduledEntry& b) { return a.dueUtcTicks < b.dueUtcTicks; });
}

void ScheduledNotifications::Schedule(const NotificationRequest& request) {
  if (!std::isfinite(request.delaySeconds) || request.delaySeconds < 0) {
    Log::Warn("notification " + std::to_string(request.id) + " asked for a delay of " +
              std::to_string(request.delaySeconds) + " s; it is delivered at once instead");
  }
  // Scheduling an id again replaces its earlier entry, even when the new moment is later.
  std::erase_if(entries_, [&](const ScheduledEntry& e) { return e.request.id == request.id; });
  ScheduledEntry entry{request, WallClock::NowUtcTicks() + DelayTicks(request.delaySeconds)};
  // The search ends behind equal times: with 10, 20, 20, 30 in the list, a new 20 lands just
  // before the 30, so ties are delivered in the order they were scheduled.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.dueUtcTicks,
                             [](std::int64_t due, const ScheduledEntry& e) { return due < e.dueUtcTicks; });
  entries_.insert(at, std::move(entry));
  Save();
  if (recorder_) recorder_->Schedule(request);
}

void ScheduledNotifications::Cancel(int id) {
  if (std::erase_if(entries_, [id](const ScheduledEntry& e) { return e.request.id == id; }) > 0) Save();
  if (recorder_) recorder_->Cancel(id);
}

void ScheduledNotifications::CancelAll() {
  if (!entries_.empty()) {
    entries_.clear();
    Save();
  }
  if (recorder_) recorder_->CancelAll();
}

std::vector<PendingNotification> ScheduledNotifications::Pending() const {
  std::int64_t now = WallClock::NowUtcTicks();
  std::vector<PendingNotification> pending;
  pending.reserve(entries_.size());
  for (const ScheduledEntry& entry : entries_) {
    // An overdue entry that Poll has not taken yet reports 0, not a negative time.
    double left = static_cast<double>(entry.dueUtcTicks - now) / kTicksPerSecond;
    pending.push_back({entry.request, std::max(left, 0.0)});
  }
  return pending;
}

void ScheduledNotifications::Poll() {
  if (entries_.empty()) return;
  std::int64_t now = WallClock::NowUtcTicks();
  auto firstLater =
      std::find_if(entries_.begin(), entries_.end(), [now](const ScheduledEntry& e) { return e.dueUtcTicks > now; });
  if (firstLater == entries_.begin()) return;
  // Delivery walks this separate list, so a callback may call Schedule or Cancel and change
  // entries_ without disturbing the loop. Cancelling an id already moved here no longer stops it.
  std::vector<ScheduledEntry> due(std::make_move_iterator(entries_.begin()), std::make_move_iterator(firstLater));
  entries_.erase(entries_.begin(), firstLater);
  // Off the schedule before it shows: a crash while showing loses one showing, never repeats it.
  Save();
  for (const ScheduledEntry& entry : due) {
    const NotificationRequest& r = entry.request;
    Trace::Shared().Emit("notify", {"deliver", r.id, r.title, r.text});
    if (deliver_) deliver_(r);
  }
}

void ScheduledNotifications::Save() const { file_.Save(entries_); }

void InstallScheduledNotifications(Services& services, const std::filesystem::path& dataFolder, bool desktop) {
  std::shared_ptr<DesktopNotifier> notifier = desktop ? DesktopNotifier::ForSession() : nullptr;
  auto deliver = [notifier](const NotificationRequest& request) {
    if (notifier && notifier->Show(request)) return;
    ToastService* toast = Services::Current().toast.get();
    if (toast) toast->ShowToast(request.title.empty() ? request.text : request.title + ": " + request.text);
  };
  // The old service is moved out as an argument before the new pointer is assigned, so it becomes
  // the recorder instead of being destroyed.
  services.notifications = std::make_unique<ScheduledNotifications>(
      dataFolder / kNotificationsFileName, std::move(services.notifications), std::move(deliver));
}

}  // namespace tr
