/*
 * Passes events from an inbox to an outbox on a worker thread and runs them on the thread that
 * calls Deliver, with one mutex guarding both queues.
 */
#include "platform/services/AdHandoff.h"

namespace tr {

AdHandoff::AdHandoff() : worker_([this] { Work(); }) {}

AdHandoff::~AdHandoff() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void AdHandoff::Post(std::function<void()> event) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    inbox_.push_back(std::move(event));
    ++posted_;
  }
  changed_.notify_all();
}

void AdHandoff::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !inbox_.empty(); });
    if (stopping_) return;
    while (!inbox_.empty()) {
      outbox_.push_back(std::move(inbox_.front()));
      inbox_.pop_front();
    }
    changed_.notify_all();
  }
}

void AdHandoff::Deliver() {
  std::deque<std::function<void()>> due;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (posted_ == 0) return;
    // Counts what is due now; events posted during the wait stay queued for the next call.
    std::size_t expected = inbox_.size() + outbox_.size();
    changed_.wait(lock, [&] { return outbox_.size() >= expected; });
    for (std::size_t i = 0; i < expected; ++i) {
      due.push_back(std::move(outbox_.front()));
      outbox_.pop_front();
    }
  }
  // Run with the mutex released, so an event may itself call Post.
  for (auto& event : due) event();
}

}  // namespace tr
