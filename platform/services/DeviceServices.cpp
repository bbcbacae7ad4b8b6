#include "platform/services/DeviceServices.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "platform/core/DataFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/CurlDownloads.h"
#include "platform/services/SimulatedAdNetworks.h"

namespace tr {

namespace {

constexpr const char* kSharedToast = "Copied to the clipboard: paste it to share";

class SettableReachability : public ReachabilityService {
 public:
  explicit SettableReachability(bool reachable) : reachable_(reachable) {}
  Reachability Current() const override { return reachable_ ? Reachability::ViaLocalArea : Reachability::NotReachable; }
  // Emits an event on each call, even when the value does not change.
  void SetReachable(bool reachable) override {
    reachable_ = reachable;
    Trace::Shared().Emit("network", {reachable ? "on" : "off"});
  }

 private:
  bool reachable_;
};

class CheckedLinks : public LinkOpener {
 public:
  explicit CheckedLinks(std::unique_ptr<LinkOpener> handler) : handler_(std::move(handler)) {}
  bool OpenUrl(const std::string& address) override {
    // The check comes before both the trace and the handler, so a refused address leaves a
    // "link-refused" event and reaches no program.
    if (!IsOpenableLink(address)) {
      Log::Warn("refused to open a link that is not http, https or market: \"" + address + "\"");
      Trace::Shared().Emit("link-refused", {address});
      return false;
    }
    Trace::Shared().Emit("link", {address});
    // With no handler an accepted link counts as opened; otherwise the handler's own result is
    // returned.
    return !handler_ || handler_->OpenUrl(address);
  }

 private:
  std::unique_ptr<LinkOpener> handler_;
};

class MemoryClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override {
    text_ = text;
    return true;
  }

 private:
  std::string text_;
};

class ClipboardShare : public ShareService {
 public:
  explicit ClipboardShare(std::unique_ptr<Clipboard> clipboard) : clipboard_(std::move(clipboard)) {}
  bool ShareText(const std::string& subject, const std::string& text) override {
    // Copying comes first, so a failed copy leaves neither a "share" event nor a toast claiming
    // that the text was copied.
    if (!clipboard_->SetText(text)) {
      Log::Warn("could not copy the share message to the clipboard");
      return false;
    }
    Trace::Shared().Emit("share", {subject, text});
    // The toast service of the moment: the window puts its own in place after these are made.
    if (ToastService* toast = Services::Current().toast.get()) toast->ShowToast(kSharedToast);
    return true;
  }

 private:
  std::unique_ptr<Clipboard> clipboard_;
};

class TracedToast : public ToastService {
 public:
  void ShowToast(const std::string& text) override { Trace::Shared().Emit("toast", {text}); }
};

// Progression events, one JSON line each, appended to the data folder's
// analytics file; the same line also goes to the trace.
class JsonLinesAnalytics : public AnalyticsService {
 public:
  explicit JsonLinesAnalytics(const std::string& path) {
    if (!path.empty()) file_.open(path, std::ios::app);
    if (!path.empty() && !file_) Log::Warn("cannot append analytics to " + path + "; events go to the trace only");
  }
  void Progression(const std::string& status, const std::vector<std::string>& strings) override {
    ValueList args{status};
    for (const std::string& s : strings) args.emplace_back(s);
    // The trace gets its event before the arguments are moved into the file's event below.
    Trace::Shared().Emit("analytics", args);
    // A stream that failed to open, or failed on an earlier write, stays failed, so later events
    // reach the trace alone.
    if (!file_) return;
    TraceEvent event{Time::frameCount(), Time::unscaledTime(), "analytics", std::move(args)};
    // Flushing after each line hands it to the system at once, so a later crash of the game does
    // not lose it.
    file_ << Trace::ToJson(event) << '\n' << std::flush;
  }

 private:
  std::ofstream file_;
};

// Strips blanks, tabs and carriage returns from both ends; text made only of these gives an empty
// string. The carriage return matters because getline removes only the line feed from a CRLF
// ending.
std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

namespace {



class DesktopLinks : public LinkOpener {
 public:
  bool OpenUrl(const std::string& address) override {
    std::string program = "xdg-open";
    std::string argument = address;
    // The argument array needs writable characters, hence the local string copies, which must
    // outlive the spawn call. The address is a single argument, so no shell interprets its
    // characters.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns its error number directly, so that value goes to strerror and not
    // errno.
    if (error != 0) {
      Log::Warn("cannot start the link opener for " + address + ": " + std::strerror(error));
      return false;
    }
    // Waiting collects the child's exit status so that it does not linger as a zombie. The thread
    // is detached and captures the process id by value, so OpenUrl returns without waiting for the
    // opener to finish.
    std::thread([child] {
      int status = 0;
      waitpid(child, &status, 0);
    }).detach();
    // True means that the opener started; its exit status is discarded.
    return true;
  }
};

}  // namespace

std::unique_ptr<LinkOpener> MakeDesktopLinkOpener() { return std::make_unique<DesktopLinks>(); }

bool IsOpenableLink(const std::string& address) {
  for (char c : address) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // refuse them as control characters.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  }
  std::string lower;
  for (char c : address.substr(0, 9)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* scheme : {"http://", "https://", "market://"}) {
    std::string prefix = scheme;
    if (lower.rfind(prefix, 0) == 0 && address.size() > prefix.size()) return true;
  }
  return false;
}

void DeviceSettings::ReadFile(const std::string& dataFolder) {
  if (dataFolder.empty()) return;
  std::ifstream in(dataFolder + "/" + kSettingsFileName);
  if (!in) return;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = Trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    std::size_t equals = line.find('=');
    std::string key = equals == std::string::npos ? line : Trimmed(line.substr(0, equals));
    // Only the first equals sign splits the line, so "xml-link = x?a=b" gives the key "xml-link"
    // and the value "x?a=b".
    std::string value = equals == std::string::npos ? std::string() : Trimmed(line.substr(equals + 1));
    // Each accepted line overwrites the current value, so the last of several wins. "network =
    // off" sets false, while "network = yes" falls through to the warning and changes nothing.
    if (equals != std::string::npos && key == "xml-link") xmlLink = value;
    else if (equals != std::string::npos && key == "network" && (value == "on" || value == "off")) network = value == "on";
    else Log::Warn(std::string(kSettingsFileName) + " line " + std::to_string(number) + ": expected xml-link = ADDRESS or network = on|off, skipped");
  }
}

Services MakeDeviceServices(DeviceServiceParts parts) {
  // Members not replaced below, such as notifications and the app service, stay the recording
  // ones.
  Services services = MakeRecordingServices();
  services.app->dataFolder = parts.dataFolder;
  services.app->configLink = parts.settings.xmlLink;
  auto reachability = std::make_unique<SettableReachability>(parts.settings.network);
  // The plain pointer is taken before the move empties the unique_ptr; the downloads get it while
  // the services own the object.
  const ReachabilityService* reach = reachability.get();
  services.reachability = std::move(reachability);
  CurlDownloads::SessionClock clock{parts.sessionClock, parts.heldByServer, parts.traceAddress};
  services.downloads = std::make_unique<CurlDownloads>(
      reach, parts.session ? CurlDownloads::Mode::Session : CurlDownloads::Mode::RealTime, clock);
  services.toast = std::make_unique<TracedToast>();
  services.links = std::make_unique<CheckedLinks>(std::move(parts.linkHandler));
  if (!parts.clipboard) parts.clipboard = std::make_unique<MemoryClipboard>();
  services.share = std::make_unique<ClipboardShare>(std::move(parts.clipboard));
  std::string analyticsPath = parts.dataFolder.empty() ? std::string() : parts.dataFolder + "/" + kAnalyticsFileName;
  services.analytics = std::make_unique<JsonLinesAnalytics>(analyticsPath);
  if (!parts.adPresenter) {
    // Without a session clock the advert presenter is timed by the game's unscaled time.
    std::function<double()> now = parts.sessionClock ? parts.sessionClock : [] { return static_cast<double>(Time::unscaledTime()); };
    parts.adPresenter = MakeTimedAdPresenter(now);
  }
  services.ads = std::make_unique<SimulatedAdNetworks>(std::move(parts.adPresenter));
  return services;
}

}  // namespace tr
