// The chained setters of a tween handle. A stale handle does nothing.
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenRecord.h"

namespace tr {

// Looked up afresh on each call, never stored. Find compares the serial, so once the slot is
// released or reused for another tween the result is null.
TweenRecord* TweenRef::Record() const { return manager_ ? manager_->Find(index_, serial_) : nullptr; }

TweenRef& TweenRef::SetEase(Ease ease) {
  if (TweenRecord* record = Record()) {
    if (!IsKnownEase(ease)) {
      Log::Warn("unknown easing curve " + std::to_string(static_cast<int>(ease)) + "; using linear");
      ease = Ease::Linear;
    }
    record->ease = ease;
  }
  return *this;
}

TweenRef& TweenRef::SetDelay(float seconds) {
  TweenRecord* record = Record();
  if (!record) return *this;
  // Only a waiting tween looks at its delay. After that the start has been read and the target may
  // already have moved.
  if (record->phase != TweenRecord::Phase::Waiting) {
    Log::Warn(std::string("delay set on a ") + KindName(record->kind) + " tween that has already started; ignored");
    return *this;
  }
  // Written as a negated comparison so that NaN, which fails every comparison, is caught along
  // with negative values.
  if (!(seconds >= 0)) {
    Log::Warn("negative or invalid tween delay; starting without one");
    seconds = 0;
  }
  record->delay = seconds;
  return *this;
}

TweenRef& TweenRef::SetLoopPingPong(int count) {
  if (TweenRecord* record = Record()) {
    if (count == 0) Log::Warn("ping-pong of zero legs; the tween runs once");
    // With a count of 2 the first leg ends at the target value, legsLeft drops to 1 and the
    // direction flips; the second leg ends back at the start and completes. A count of 1 completes
    // after the first leg, like a plain tween.
    record->pingPong = count != 0;
    record->legsLeft = count < 0 ? -1 : count;
  }
  return *this;
}

TweenRef& TweenRef::SetIgnoreTimeScale(bool ignore) {
  // Advance picks the delta from this flag on each frame, so it may be switched midway and also
  // governs the delay.
  if (TweenRecord* record = Record()) record->ignoreTimeScale = ignore;
  return *this;
}

TweenRef& TweenRef::SetOnComplete(std::function<void()> callback) {
  if (TweenRecord* record = Record()) record->onComplete = std::move(callback);
  return *this;
}

TweenRef& TweenRef::SetOnUpdate(std::function<void(float)> callback) {
  // May be called from inside the running update callback: CallUpdate puts the old callback back
  // only if no new one was set meanwhile.
  if (TweenRecord* record = Record()) record->onUpdate = std::move(callback);
  return *this;
}

void TweenRef::Cancel() {
  if (manager_) manager_->Drop(index_, serial_);
}

bool TweenRef::IsRunning() const { return Record() != nullptr; }

}  // namespace tr
