/*
 * Advances real and scaled time once a frame and tells how many fixed steps physics has yet to
 * take. The static read-outs go through Clock, so between BeginFixedStep and EndFixedStep the
 * scaled ones report physics time.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace tr {

namespace {
Time* currentTime = nullptr;
Time& Clock() {
  // Lets the static read-outs work when no clock is set.
  static Time fallback;
  return currentTime ? *currentTime : fallback;
}
// Absorbs the rounding of summed frame deltas so a step due at exactly
// n * 0.02 is not pushed into the next frame.
constexpr double kEpsilon = 1e-9;
}  // namespace

Time* Time::Current() { return currentTime; }
void Time::SetCurrent(Time* time) { currentTime = time; }

float Time::deltaTime() { return static_cast<float>(Clock().scaledDelta()); }
float Time::unscaledDeltaTime() { return static_cast<float>(Clock().realDelta()); }
float Time::time() { return static_cast<float>(Clock().scaledTime()); }
float Time::unscaledTime() { return static_cast<float>(Clock().realTime()); }
float Time::timeScale() { return Clock().scale(); }
namespace {
bool UsableScale(float scale) { return std::isfinite(scale) && scale >= 0; }
}  // namespace

void Time::SetScale(float scale) { scale_ = UsableScale(scale) ? scale : 0; }

void Time::SetTimeScale(float scale) {
  if (!UsableScale(scale)) Log::Warn("time scale " + std::to_string(scale) + " refused; using 0");
  float before = Clock().scale();
  Clock().SetScale(scale);
  // Compares the stored scales, so a refused value is traced as the 0 it became, and setting the
  // same scale again emits nothing.
  if (Clock().scale() != before) Trace::Shared().Emit("timescale", {Clock().scale()});
}
float Time::timeSinceLevelLoad() {
  return static_cast<float>(Clock().scaledTime() - Clock().levelLoadTime());
}
std::int64_t Time::frameCount() { return Clock().frame(); }

void Time::BeginFrame(double realDelta) {
  ++frame_;
  realDelta_ = std::isfinite(realDelta) ? std::max(0.0, realDelta) : 0.0;
  realTime_ += realDelta_;
  // Caps a long frame: at scale 1, a 2 s stall adds 2 s of real time but only 0.3333 s of scaled
  // time.
  scaledDelta_ = std::min(realDelta_ * scale_, kMaximumDeltaTime);
  scaledTime_ += scaledDelta_;
}

int Time::FixedStepsDue() const {
  // With 0.05 s of scaled time and no steps taken, 2.5 are owed and 2 are due; the other 0.01 s
  // carries over.
  double owed = (scaledTime_ - fixedTime_) / kFixedDeltaTime;
  return owed <= 0 ? 0 : static_cast<int>(std::floor(owed + kEpsilon));
}

void Time::BeginFixedStep() {
  fixedTime_ += kFixedDeltaTime;
  inFixedStep_ = true;
}

void Time::EndFixedStep() { inFixedStep_ = false; }

}  // namespace tr
