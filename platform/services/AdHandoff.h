#pragma once
// Hands ad network events from the network's own thread to the main thread.
// An event posted on the main thread travels through a worker thread, as an
// SDK's callback would, and runs at the main thread's next Deliver, in the
// order it was posted; Deliver waits for the events posted before it, so
// when an event runs never depends on how the threads were scheduled.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tr {

class AdHandoff {
 public:
  AdHandoff();
  ~AdHandoff();
  AdHandoff(const AdHandoff&) = delete;
  AdHandoff& operator=(const AdHandoff&) = delete;

  void Post(std::function<void()> event);
  // Main thread: runs every event posted before this call. Events those post run at the next call.
  void Deliver();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> inbox_;   // posted, not yet through the worker
  std::deque<std::function<void()>> outbox_;  // through the worker, waiting for the main thread
  std::uint64_t posted_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace tr
