#pragma once
// Web downloads on libcurl. Each transfer runs on a thread of its own and is
// completed on the main thread, in the frame loop's download step.
//
// Limits, the same for every transfer: http and https only (redirects too, at
// most 5), TLS peer and host verified, no signals; a document is capped at
// 1 MiB and a picture at 8 MiB in the write callback; connection time-out
// 10 s, whole-transfer time-out 20 s for a document and 30 s for a picture,
// and a transfer slower than 100 bytes/s for 10 s is abandoned. Any status
// outside 2xx is a failure.
//
// In a scripted session (`Mode::Session`) the same transfers are made, but
// when they end is decided by the session: a loopback transfer started in
// one frame is delivered at the next frame's download step (the poll waits
// for it, or for the session's server to report that it is holding it), the
// time-outs run on the session clock, and any address other than loopback
// fails at once, since a session never reaches the outside world.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Services.h"

namespace tr {

struct DownloadLimits {
  long maxRedirects = 5;
  double connectSeconds = 10;
  double documentSeconds = 20;
  double pictureSeconds = 30;
  long lowSpeedBytesPerSecond = 100;
  long lowSpeedSeconds = 10;
  std::size_t documentBytes = 1u << 20;
  std::size_t pictureBytes = 8u << 20;
  double TotalSeconds(DownloadKind kind) const { return kind == DownloadKind::Document ? documentSeconds : pictureSeconds; }
  std::size_t MaxBytes(DownloadKind kind) const { return kind == DownloadKind::Document ? documentBytes : pictureBytes; }
};

class CurlDownloads : public DownloadService {
 public:
  enum class Mode { RealTime, Session };
  struct SessionClock {
    std::function<double()> now;                 // session seconds
    std::function<int()> heldByServer;           // requests the session's server is holding unanswered
    // How an address is written in the trace (the session's server has a new port each run).
    std::function<std::string(const std::string&)> traceAddress;
  };

  CurlDownloads(const ReachabilityService* reachability, Mode mode, SessionClock clock = {},
                DownloadLimits limits = {});
  ~CurlDownloads() override;
  CurlDownloads(const CurlDownloads&) = delete;
  CurlDownloads& operator=(const CurlDownloads&) = delete;

  void Fetch(const std::string& address, DownloadKind kind,
             std::function<void(const DownloadResult&)> done) override;
  void Poll() override;
  bool Busy() const override;

  struct Transfer;

 private:
  void WaitUntilSettled();
  bool TimedOut(const Transfer& transfer) const;
  void Finish(std::shared_ptr<Transfer>& transfer, const DownloadResult& result);
  void TraceEnd(const Transfer& transfer, const DownloadResult& result) const;

  const ReachabilityService* reachability_;
  Mode mode_;
  SessionClock clock_;
  DownloadLimits limits_;
  std::vector<std::shared_ptr<Transfer>> pending_;
  std::vector<std::shared_ptr<Transfer>> abandoned_;  // aborted on a time-out, still winding down
  long poll_ = 0;
};

// Whether the address names this machine (127.0.0.1, localhost, [::1]).
bool IsLoopbackAddress(const std::string& address);
// Whether the address starts with http:// or https:// (any letter case).
bool IsWebAddress(const std::string& address);

}  // namespace tr
