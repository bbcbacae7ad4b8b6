/*
 * Provides services that write requests to the shared trace in place of acting on them, and holds
 * the pointer to the set in use. Callers reach that set through Services::Current, which falls
 * back to a recording set when none has been installed. Downloads are the exception to tracing:
 * they queue up and fail when polled, so their callbacks run only if something calls Poll.
 */
#include <deque>

#include "platform/core/Trace.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/Services.h"

namespace tr {

namespace {

// Not owned: whoever installs a set must keep it alive until another set, or null, takes its
// place.
Services* currentServices = nullptr;

class RecordingLinks : public LinkOpener {
 public:
  bool OpenUrl(const std::string& address) override {
    Trace::Shared().Emit("link", {address});
    return true;
  }
};

class RecordingShare : public ShareService {
 public:
  bool ShareText(const std::string& subject, const std::string& text) override {
    Trace::Shared().Emit("share", {subject, text});
    return true;
  }
};

class RecordingToast : public ToastService {
 public:
  void ShowToast(const std::string& text) override { Trace::Shared().Emit("toast", {text}); }
};

class RecordingAnalytics : public AnalyticsService {
 public:
  void Progression(const std::string& status, const std::vector<std::string>& strings) override {
    ValueList args{status};
    for (const std::string& s : strings) args.emplace_back(s);
    Trace::Shared().Emit("analytics", std::move(args));
  }
};

class RecordingNotifications : public NotificationService {
 public:
  void Schedule(int id, const std::string& title, const std::string& text, double delaySeconds) override {
    Trace::Shared().Emit("notify", {"schedule", id, title, text, delaySeconds});
  }
  void Cancel(int id) override { Trace::Shared().Emit("notify", {"cancel", id}); }
  void CancelAll() override { Trace::Shared().Emit("notify", {"cancel-all"}); }
};

class FixedReachability : public ReachabilityService {
 public:
  Reachability Current() const override { return Reachability::NotReachable; }
};

// Headless runs have no network: every download fails, on the next poll, as
// a real one would fail a little later.
class OfflineDownloads : public DownloadService {
 public:
  void Fetch(const std::string& address, DownloadKind /*kind*/,
             std::function<void(const DownloadResult&)> done) override {
    // Only queues the request; the callback does not run inside Fetch, so callers can finish their
    // own setup first.
    pending_.push_back({address, std::move(done)});
  }
  void Poll() override {
    if (pending_.empty()) return;  // a deque allocates even when empty: keep idle frames free
    std::deque<Pending> due;
    // Emptying the queue before the callbacks run lets one of them call Fetch again without
    // disturbing the loop. That new request waits for the next poll, so a caller that retries on
    // failure cannot keep this one going forever.
    due.swap(pending_);
    for (Pending& p : due) p.done(DownloadResult{false, 0, false, "offline: " + p.address, {}});
  }
  bool Busy() const override { return !pending_.empty(); }

 private:
  struct Pending {
    std::string address;
    std::function<void(const DownloadResult&)> done;
  };
  std::deque<Pending> pending_;
};

class RecordingApp : public AppService {
 public:
  // Sets a flag and returns; the run ends only when something checks QuitRequested and stops.
  void Quit() override {
    quit_ = true;
    Trace::Shared().Emit("quit");
  }
  bool QuitRequested() const override { return quit_; }

 private:
  bool quit_ = false;
};

}  // namespace

Services::Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
Services::~Services() = default;

Services& Services::Current() {
  if (!currentServices) {
    // Built on the first call without an installed set and kept for the rest of the run, so later
    // fallbacks return the same object with its state, such as a requested quit.
    static Services fallback = MakeRecordingServices();
    return fallback;
  }
  return *currentServices;
}

void Services::SetCurrent(Services* services) { currentServices = services; }

// Gives each caller a fresh, independent set; no advert service is assigned here.
Services MakeRecordingServices() {
  Services services;
  services.links = std::make_unique<RecordingLinks>();
  services.share = std::make_unique<RecordingShare>();
  services.toast = std::make_unique<RecordingToast>();
  services.analytics = std::make_unique<RecordingAnalytics>();
  services.notifications = std::make_unique<RecordingNotifications>();
  services.reachability = std::make_unique<FixedReachability>();
  services.downloads = std::make_unique<OfflineDownloads>();
  services.app = std::make_unique<RecordingApp>();
  return services;
}

}  // namespace tr
