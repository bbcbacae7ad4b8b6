// The tween pool and its frame step.
#include "platform/core/Tween.h"

#include <deque>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/TweenRecord.h"

namespace tr {

namespace {

TweenManager* currentTweens = nullptr;

// Frame deltas and designer durations (0.9f, 0.8f) never sum to exact binary
// values; within this many seconds an end or an expired delay counts as reached.
constexpr double kTimeEpsilon = 1e-6;

double ClampPassed(double passed, double duration) {
  if (passed >= duration - kTimeEpsilon) return duration;
  return passed <= kTimeEpsilon ? 0.0 : passed;
}

}  // namespace

struct TweenManager::Impl {
  // A deque keeps records in place while callbacks add tweens mid-Advance.
  std::deque<TweenRecord> records;
  std::vector<std::uint32_t> freeSlots;  // capacity at least records.size(): releasing never allocates
  size_t live = 0;
  std::uint32_t nextSerial = 1;          // one counter for all slots, so a stale handle never matches
  std::uint64_t advanceSerial = 0;
  bool advancing = false;

  std::uint32_t Allocate();
  void Release(std::uint32_t index);
  template <class Match> void ReleaseWhere(Match match);
  bool WaitOrBegin(std::uint32_t index, double dt);
  void Step(std::uint32_t index, double dt);
  bool CallUpdate(std::uint32_t index, float value);
  void EndLeg(std::uint32_t index);
  void Complete(std::uint32_t index);
};

std::uint32_t TweenManager::Impl::Allocate() {
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(records.size());
    records.emplace_back();
    if (freeSlots.capacity() < records.size()) freeSlots.reserve(records.size() * 2);
  }
  TweenRecord& record = records[index];
  record = TweenRecord{};
  record.serial = nextSerial++;
  if (nextSerial == 0) nextSerial = 1;  // 0 is the empty handle's serial
  record.bornInAdvance = advancing ? advanceSerial : 0;
  ++live;
  return index;
}

void TweenManager::Impl::Release(std::uint32_t index) {
  TweenRecord& record = records[index];
  record.phase = TweenRecord::Phase::Free;
  record.target = nullptr;
  record.onComplete = nullptr;
  record.onUpdate = nullptr;
  --live;
  freeSlots.push_back(index);
}

template <class Match>
void TweenManager::Impl::ReleaseWhere(Match match) {
  if (live == 0) return;
  for (std::uint32_t i = 0; i < records.size(); ++i) {
    if (records[i].phase != TweenRecord::Phase::Free && match(records[i])) Release(i);
  }
}

// A frame spent on the delay does nothing else; the frame after it reads the
// start and already moves.
bool TweenManager::Impl::WaitOrBegin(std::uint32_t index, double dt) {
  TweenRecord& record = records[index];
  if (record.delay > kTimeEpsilon) {
    record.delay -= dt;
    return false;
  }
  if (!BeginTween(record)) {
    Release(index);
    return false;
  }
  record.phase = TweenRecord::Phase::Running;
  return true;
}

void TweenManager::Impl::Step(std::uint32_t index, double dt) {
  TweenRecord& record = records[index];
  if (record.phase == TweenRecord::Phase::Waiting && !WaitOrBegin(index, dt)) return;
  double duration = record.duration;
  record.passed = ClampPassed(record.passed + dt * record.direction, duration);
  // A zero-length leg is over at once, at whichever end it was heading for.
  float ratio = duration > 0 ? static_cast<float>(record.passed / duration) : (record.direction > 0 ? 1.0f : 0.0f);
  float eased = Evaluate(record.ease, ratio);
  Vec3 value = record.start + record.change * eased;
  if (!ApplyTween(record, value)) {
    Release(index);
    return;
  }
  bool reportsValue = record.kind == TweenKind::Value || record.kind == TweenKind::Alpha;
  if (record.onUpdate && !CallUpdate(index, reportsValue ? value.x : eased)) return;
  bool atEnd = record.direction > 0 ? record.passed >= duration : record.passed <= 0;
  if (atEnd) EndLeg(index);
}

// The callback runs from a local, so it may cancel its own tween, replace its
// callback, or add tweens that reuse this very slot. False when this tween is gone.
bool TweenManager::Impl::CallUpdate(std::uint32_t index, float value) {
  std::uint32_t serial = records[index].serial;
  std::function<void(float)> callback = std::move(records[index].onUpdate);
  records[index].onUpdate = nullptr;
  callback(value);
  TweenRecord& record = records[index];
  if (record.phase == TweenRecord::Phase::Free || record.serial != serial) return false;
  if (!record.onUpdate) record.onUpdate = std::move(callback);
  return true;
}

void TweenManager::Impl::EndLeg(std::uint32_t index) {
  TweenRecord& record = records[index];
  if (!record.pingPong || record.legsLeft == 1) return Complete(index);
  if (record.legsLeft > 1) --record.legsLeft;
  record.direction = -record.direction;
}

void TweenManager::Impl::Complete(std::uint32_t index) {
  std::function<void()> callback = std::move(records[index].onComplete);
  Release(index);
  if (callback) callback();
}

TweenManager* TweenManager::Current() { return currentTweens; }
void TweenManager::SetCurrent(TweenManager* manager) { currentTweens = manager; }

TweenManager::TweenManager() : impl_(std::make_unique<Impl>()) {}
TweenManager::~TweenManager() = default;

TweenRef TweenManager::Add(TweenKind kind, Object* target, Vec3 from, Vec3 to, float duration) {
  if (!target && kind != TweenKind::Value) {
    Log::Warn(std::string(KindName(kind)) + " tween without a target; ignored");
    return {};
  }
  if (!(duration >= 0)) {
    Log::Warn(std::string(KindName(kind)) + " tween with a negative or invalid duration; it ends at once");
    duration = 0;
  }
  std::uint32_t index = impl_->Allocate();
  TweenRecord& record = impl_->records[index];
  record.phase = TweenRecord::Phase::Waiting;
  record.kind = kind;
  record.target = target;
  record.from = from;
  record.to = to;
  record.duration = duration;
  // The target goes to the given start now rather than when a delay runs out:
  // entrance animations queue buttons with growing delays, and each must wait
  // at its start instead of showing in place, vanishing and coming back.
  if (IsFromKind(kind)) PlaceAtStart(record);
  return TweenRef(this, index, record.serial);
}

void TweenManager::Advance(double scaledDelta, double realDelta) {
  Impl& impl = *impl_;
  if (impl.advancing) {
    Log::Error("tweens advanced from inside a tween callback; ignored");
    return;
  }
  impl.advancing = true;
  ++impl.advanceSerial;
  // By index: callbacks may append records; those wait for the next Advance.
  for (std::uint32_t i = 0; i < impl.records.size(); ++i) {
    const TweenRecord& record = impl.records[i];
    if (record.phase == TweenRecord::Phase::Free || record.bornInAdvance == impl.advanceSerial) continue;
    impl.Step(i, record.ignoreTimeScale ? realDelta : scaledDelta);
  }
  impl.advancing = false;
}

void TweenManager::OnObjectDestroyed(const Object& object) { CancelAll(&object); }

void TweenManager::CancelAll(const Object* target) {
  if (!target) return;
  impl_->ReleaseWhere([target](const TweenRecord& r) { return r.target == target; });
}

void TweenManager::Cancel(const Object* target, TweenKind kind) {
  if (!target) return;
  impl_->ReleaseWhere([target, kind](const TweenRecord& r) { return r.target == target && r.kind == kind; });
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target || impl_->live == 0) return false;
  for (const TweenRecord& record : impl_->records) {
    if (record.phase != TweenRecord::Phase::Free && record.target == target) return true;
  }
  return false;
}

size_t TweenManager::RunningCount() const { return impl_->live; }

void TweenManager::Clear() {
  impl_->ReleaseWhere([](const TweenRecord&) { return true; });
}

TweenRecord* TweenManager::Find(std::uint32_t index, std::uint32_t serial) {
  if (index >= impl_->records.size()) return nullptr;
  TweenRecord& record = impl_->records[index];
  return record.phase != TweenRecord::Phase::Free && record.serial == serial ? &record : nullptr;
}

void TweenManager::Drop(std::uint32_t index, std::uint32_t serial) {
  if (Find(index, serial)) impl_->Release(index);
}

}  // namespace tr
