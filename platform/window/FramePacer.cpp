/*
 * Deadlines advance by whole periods from the last deadline, not from when the thread woke, so an
 * overlong sleep is made up in the next slot and the rate doesn't drift.
 */
#include "platform/window/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace tr {

namespace {

constexpr double kSlowestRate = 24;  // a display reporting less is misreporting
constexpr double kFastestRate = 360;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

// A reported rate of 0 becomes 24, which keeps the period finite.
FramePacer::FramePacer(double framesPerSecond, Clock clock, Sleep sleep)
    : period_(1.0 / std::clamp(framesPerSecond, kSlowestRate, kFastestRate)),
      clock_(clock ? std::move(clock) : Clock(SteadySeconds)),
      sleep_(sleep ? std::move(sleep) : Sleep(SleepSeconds)) {}

void FramePacer::EndFrame() {
  double now = clock_();
  if (!started_) {
    started_ = true;
    deadline_ = now;
    return;
  }
  deadline_ += period_;
  if (now < deadline_) {
    sleep_(deadline_ - now);
  } else if (now - deadline_ > period_) {
    // At 50 frames a second, 10 ms late keeps the deadline and leaves the next frame 10 ms; 30 ms
    // late lands here.
    deadline_ = now;
  }
}

}  // namespace tr
