#pragma once
// What the game asks of the device: links, sharing, toasts, analytics,
// local notifications, reachability, downloads, quitting and the app's
// identity. Each has a recording implementation for headless runs that
// writes what was asked into the session trace.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tr {

// Opens a link in the store or browser. Only http, https and market
// addresses are opened; anything else is refused, logged and traced.
// False when the link was refused or could not be handed on.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual bool OpenUrl(const std::string& address) = 0;
};

// Hands a text to the platform's share mechanism (on the desktop: the
// clipboard, with a toast). True only when the text really went out.
class ShareService {
 public:
  virtual ~ShareService() = default;
  virtual bool ShareText(const std::string& subject, const std::string& text) = 0;
};

class ToastService {
 public:
  virtual ~ToastService() = default;
  virtual void ShowToast(const std::string& text) = 0;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // A progression event: a status ("Start", "Complete", "Fail") and one or more strings.
  virtual void Progression(const std::string& status, const std::vector<std::string>& strings) = 0;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Schedule(int id, const std::string& title, const std::string& text, double delaySeconds) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
};

enum class Reachability { NotReachable = 0, ViaCarrierData = 1, ViaLocalArea = 2 };

// Whether the device has a network. A setting, and the script's `network`;
// on by default. Off also makes every download fail at once.
class ReachabilityService {
 public:
  virtual ~ReachabilityService() = default;
  virtual Reachability Current() const = 0;
  virtual void SetReachable(bool /*reachable*/) {}
};

// What is being fetched decides its size cap and time-outs.
enum class DownloadKind { Document, Picture };

// A web download. Completion is delivered on the main thread, in the frame
// loop, never from the download's own thread.
struct DownloadResult {
  bool ok = false;
  long status = 0;         // the HTTP status, 0 when none arrived
  bool timedOut = false;
  std::string error;
  std::string body;  // text or bytes
};

class DownloadService {
 public:
  virtual ~DownloadService() = default;
  virtual void Fetch(const std::string& address, DownloadKind kind,
                     std::function<void(const DownloadResult&)> done) = 0;
  // Called by the frame loop: delivers finished downloads.
  virtual void Poll() = 0;
  virtual bool Busy() const = 0;
};

class AppService {
 public:
  virtual ~AppService() = default;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
  virtual std::string ProductName() const { return "Tether Rush"; }
  virtual std::string PackageIdentifier() const { return "com.tetherrush.game"; }
  // The app's persistent data folder (store, log, analytics, saved copies); empty when none.
  std::string dataFolder;
  // Address of the remote configuration document (a setting); empty when none was given.
  std::string configLink;
};

class AdNetworks;

struct Services {
  std::unique_ptr<LinkOpener> links;
  std::unique_ptr<ShareService> share;
  std::unique_ptr<ToastService> toast;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<NotificationService> notifications;
  std::unique_ptr<ReachabilityService> reachability;
  std::unique_ptr<DownloadService> downloads;
  std::unique_ptr<AppService> app;
  std::unique_ptr<AdNetworks> ads;

  Services();
  Services(Services&&) noexcept;
  Services& operator=(Services&&) noexcept;
  ~Services();

  // The services of the running engine.
  static Services& Current();
  static void SetCurrent(Services* services);
};

// Headless implementations: each records what was asked in the trace.
Services MakeRecordingServices();

}  // namespace tr
