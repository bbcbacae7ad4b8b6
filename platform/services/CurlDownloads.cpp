/*
 * Runs each web transfer on its own thread and reports its end from Poll. Fetch checks the
 * request, starts a worker or records a refusal, and queues the transfer in pending_. The worker
 * fills in the result and then sets `finished`, which is the signal that the main thread may read
 * it. Poll takes ended transfers off the queue and calls their callbacks; one that overruns the
 * session clock is reported at once and moves to abandoned_ until its thread has stopped. Fetch
 * and Poll share unlocked lists, so both belong on the main thread.
 */
#include "platform/services/CurlDownloads.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/core/Trace.h"

namespace tr {

// State shared between the main thread and one worker. The two atomics are the signals across:
// `abort` asks the worker to stop, `finished` hands `result` over to the main thread.
struct CurlDownloads::Transfer {
  std::string address;
  DownloadKind kind = DownloadKind::Document;
  std::function<void(const DownloadResult&)> done;
  long startedAtPoll = 0;
  double startedAt = 0;  // session seconds
  std::size_t maxBytes = 0;
  std::atomic<bool> abort{false};
  std::atomic<bool> finished{false};
  DownloadResult result;  // written by the worker before `finished`
  std::thread worker;
};

namespace {

std::mutex settleMutex;
std::condition_variable settled;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Cuts an address down to its lower-case host: after the scheme, LocalHost:8080/x gives localhost.
// Anything up to the last @ is user information and is dropped, so a loopback name placed there
// does not pass for the host. A bracketed IPv6 host keeps its brackets, since its own colons would
// otherwise be taken for the port's.
std::string HostOf(const std::string& address) {
  std::size_t start = address.find("://");
  if (start == std::string::npos) return {};
  start += 3;
  std::size_t end = address.find_first_of("/?#", start);
  std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (std::size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  if (!authority.empty() && authority[0] == '[') return Lower(authority.substr(0, authority.find(']') + 1));
  return Lower(authority.substr(0, authority.find(':')));
}

// Called by curl on the worker's thread for each piece of the body. A body of exactly maxBytes
// still fits: with the 1 MiB cap, 1048576 bytes pass and one more is refused.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<CurlDownloads::Transfer*>(user);
  std::size_t bytes = size * count;
  if (transfer->result.body.size() + bytes > transfer->maxBytes) return 0;  // over the cap: curl fails the transfer
  transfer->result.body.append(data, bytes);
  return bytes;
}

// A non-zero answer makes curl end the transfer, which is how `abort` reaches a worker inside
// easy_perform.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<CurlDownloads::Transfer*>(user)->abort.load() ? 1 : 0;
}

// libcurl and the thirty libraries it links (TLS, Kerberos, LDAP, SSH,
// HTTP/2...) are loaded by the first transfer, so a run that downloads
// nothing never maps them.
#define TR_CURL_FUNCTIONS(X)                                                                      \
  X(curl_, global_init) X(curl_, easy_init) X(curl_, easy_setopt) X(curl_, easy_perform)          \
  X(curl_, easy_getinfo) X(curl_, easy_strerror) X(curl_, easy_cleanup)

struct Curl {
  TR_LIBRARY_FUNCTIONS("libcurl.so.4", TR_CURL_FUNCTIONS)
  // Once, on the main thread, before any transfer's thread starts.
  bool Start(std::string& error) const {
    if (global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) return true;
    error = "libcurl could not start";
    return false;
  }
};

const Curl* LoadCurl(std::string& error) { return LoadOnce<Curl>(error); }

void Run(const Curl& api, CurlDownloads::Transfer& transfer, const DownloadLimits& limits, bool sessionTimed) {
  CURL* curl = api.easy_init();
  DownloadResult& result = transfer.result;
  // Even without a handle the function goes on to set `finished` below; otherwise Poll would keep
  // waiting for this transfer.
  if (!curl) {
    result.error = "cannot start a transfer";
  } else {
    char errorText[CURL_ERROR_SIZE] = {};
    api.easy_setopt(curl, CURLOPT_URL, transfer.address.c_str());
    api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    api.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // curl may otherwise use signals for time-outs, which does not suit transfers on several
    // threads.
    api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Loopback requests go straight to this machine even when the environment names a proxy.
    api.easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    api.easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reporting is off by default in curl, and Progress would not be called without this.
    api.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    api.easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    api.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    if (!sessionTimed) {
      // A session times its transfers on its own clock; everywhere else curl does.
      api.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectSeconds * 1000));
      api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.TotalSeconds(transfer.kind) * 1000));
      api.easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
      api.easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    }
    CURLcode code = api.easy_perform(curl);
    api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    if (code == CURLE_OPERATION_TIMEDOUT) {
      result.timedOut = true;
      result.error = "timed out";
    } else if (code != CURLE_OK) {
      // curl does not fill the buffer for every failure, so an empty one falls back to the code's
      // general text.
      result.error = errorText[0] ? errorText : api.easy_strerror(code);
    } else if (result.status < 200 || result.status > 299) {
      result.error = "status " + std::to_string(result.status);
    } else {
      result.ok = true;
    }
    // A cut-off body or a server's error page is not passed on as content.
    if (!result.ok) result.body.clear();
    api.easy_cleanup(curl);
  }
  {
    // Set under the lock so that WaitUntilSettled cannot check the flag, miss the change and then
    // sleep through the notification.
    std::lock_guard<std::mutex> lock(settleMutex);
    transfer.finished = true;
  }
  settled.notify_all();
}

}  // namespace

bool IsWebAddress(const std::string& address) {
  std::string lower = Lower(address.substr(0, 8));
  return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

bool IsLoopbackAddress(const std::string& address) {
  std::string host = HostOf(address);
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

CurlDownloads::CurlDownloads(const ReachabilityService* reachability, Mode mode, SessionClock clock,
                             DownloadLimits limits)
    : reachability_(reachability), mode_(mode), clock_(std::move(clock)), limits_(limits) {}

// Asks all of a list's workers to stop before joining the first, so they wind down side by side.
// Callbacks of transfers still pending are not run.
CurlDownloads::~CurlDownloads() {
  for (auto* list : {&pending_, &abandoned_}) {
    for (auto& transfer : *list) transfer->abort = true;
    for (auto& transfer : *list) {
      if (transfer->worker.joinable()) transfer->worker.join();
    }
  }
}

void CurlDownloads::Fetch(const std::string& address, DownloadKind kind,
                          std::function<void(const DownloadResult&)> done) {
  auto transfer = std::make_shared<Transfer>();
  transfer->address = address;
  transfer->kind = kind;
  transfer->done = std::move(done);
  transfer->startedAtPoll = poll_;
  transfer->startedAt = clock_.now ? clock_.now() : 0;
  transfer->maxBytes = limits_.MaxBytes(kind);
  bool reachable = !reachability_ || reachability_->Current() != Reachability::NotReachable;
  std::string refusal;
  const Curl* api = nullptr;
  // The checks run from cheap to costly, and libcurl is loaded only for a request that passed the
  // others. A refusal does not call `done` from here; it is queued as already finished, so callers
  // see the same delayed answer either way.
  if (!reachable) refusal = "no network";
  else if (!IsWebAddress(address)) refusal = "not an http or https address";
  else if (mode_ == Mode::Session && !IsLoopbackAddress(address)) refusal = "a session reaches only this machine";
  else if (api = LoadCurl(refusal); !api) refusal = "no web transfers on this machine (" + refusal + ")";
  if (!refusal.empty()) {
    // Fails at the next download step, as a transfer that could not start would.
    transfer->result.error = refusal;
    transfer->finished = true;
  } else {
    // The thread holds a plain pointer, so the transfer must stay in pending_ or abandoned_, or in
    // Poll's hands, until it is joined. The limits are copied.
    transfer->worker = std::thread([api, t = transfer.get(), limits = limits_, session = mode_ == Mode::Session] {
      Run(*api, *t, limits, session);
    });
  }
  pending_.push_back(std::move(transfer));
}

bool CurlDownloads::Busy() const { return !pending_.empty(); }

// Applies to sessions with a clock. A document started at second 12 with a 20 s limit is timed out
// from second 32.
bool CurlDownloads::TimedOut(const Transfer& transfer) const {
  if (mode_ != Mode::Session || !clock_.now) return false;
  return clock_.now() - transfer.startedAt >= limits_.TotalSeconds(transfer.kind);
}

// A session delivers every transfer of an earlier frame now, unless the
// session's own server is holding it (a hung server): waits for the rest.
void CurlDownloads::WaitUntilSettled() {
  // Transfers started since the last poll do not count. With three open and one held by the
  // server, 3 > 1 keeps waiting; once two finish, 1 > 1 is false and the wait ends.
  auto unsettled = [this] {
    int open = 0;
    for (const auto& transfer : pending_) {
      if (transfer->startedAtPoll < poll_ && !transfer->finished) ++open;
    }
    int held = clock_.heldByServer ? clock_.heldByServer() : 0;
    return open > held;
  };
  // The server's count changes without a signal here: look again every few milliseconds.
  // Bounded, so a broken peer cannot stall the session for good.
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  std::unique_lock<std::mutex> lock(settleMutex);
  while (unsettled() && std::chrono::steady_clock::now() < giveUp) {
    settled.wait_for(lock, std::chrono::milliseconds(2));
  }
}

void CurlDownloads::TraceEnd(const Transfer& transfer, const DownloadResult& result) const {
  std::string address = clock_.traceAddress ? clock_.traceAddress(transfer.address) : transfer.address;
  if (result.ok) Trace::Shared().Emit("download", {address, "ok"});
  else if (result.timedOut) Trace::Shared().Emit("download", {address, "timeout"});
  else Trace::Shared().Emit("download", {address, static_cast<std::int64_t>(result.status)});
}

void CurlDownloads::Finish(std::shared_ptr<Transfer>& transfer, const DownloadResult& result) {
  // `finished` is the worker's last write, so this join is short.
  if (transfer->worker.joinable()) transfer->worker.join();
  TraceEnd(*transfer, result);
  if (!result.ok) Log::Warn("download of " + transfer->address + " failed: " + result.error);
  auto done = std::move(transfer->done);
  if (done) done(result);
}

void CurlDownloads::Poll() {
  // Counting first makes earlier requests due: one fetched at count 4 is due when this becomes 5,
  // while one fetched by a callback during poll 5 waits for poll 6.
  ++poll_;
  std::erase_if(abandoned_, [](std::shared_ptr<Transfer>& t) {
    // Only workers that have finished are joined, so a slow one does not hold up the frame.
    if (!t->finished) return false;
    if (t->worker.joinable()) t->worker.join();
    return true;
  });
  if (pending_.empty()) return;
  if (mode_ == Mode::Session) WaitUntilSettled();
  // Due transfers leave pending_ before any callback runs, because a callback may call Fetch,
  // which appends to that list.
  std::vector<std::shared_ptr<Transfer>> due;
  std::vector<std::shared_ptr<Transfer>> timedOut;
  std::erase_if(pending_, [&](std::shared_ptr<Transfer>& t) {
    if (t->startedAtPoll >= poll_) return false;
    // Tested before the time-out, so a transfer that did finish is delivered even when its time is
    // also up.
    if (t->finished) {
      due.push_back(t);
      return true;
    }
    if (TimedOut(*t)) {
      timedOut.push_back(t);
      return true;
    }
    return false;
  });
  for (auto& t : due) Finish(t, t->result);
  for (auto& t : timedOut) {
    t->abort = true;
    // The worker may still be writing to the transfer's own result, so the callback gets a
    // separate one and the thread is left for a later poll to join.
    DownloadResult result;
    result.timedOut = true;
    result.error = "timed out";
    auto done = std::move(t->done);
    TraceEnd(*t, result);
    Log::Warn("download of " + t->address + " timed out");
    abandoned_.push_back(t);
    if (done) done(result);
  }
}

}  // namespace tr
