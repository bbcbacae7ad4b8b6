/*
 * Runs coroutines and delayed operations against the frame clock. Start resumes a routine up to
 * its first wait, BeginWait stamps a wait into the promise, and RunFrame later resumes the
 * routines that IsDue lets through before it fires due calls. Records hold plain pointers to their
 * components, so OnComponentDestroyed has to run before a component's memory goes. Stopping or
 * cancelling only empties or marks a record; the vectors are compacted after a pass, which keeps
 * indexes valid during it.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace tr {

namespace {

Scheduler* currentScheduler = nullptr;
// Absorbs rounding in summed frame deltas: a wait of exactly 1 s after 60
// frames of 1/60 s is due, not one frame late.
constexpr double kDueEpsilon = 1e-6;

// A pooled frame is poisoned while it waits for reuse, so a sanitizer build
// still catches a routine frame used after it was destroyed.
void MarkInUse([[maybe_unused]] void* frame, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  __asan_unpoison_memory_region(frame, size);
#endif
}

void MarkFree([[maybe_unused]] void* frame, [[maybe_unused]] std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
  __asan_poison_memory_region(frame, size);
#endif
}

// Coroutine frames by 64-byte size class. Freed frames are kept for reuse.
class FramePool {
 public:
  static constexpr std::size_t kClassSize = 64;
  static constexpr std::size_t kClasses = 64;

  void* Allocate(std::size_t size) {
    // Rounds up to whole classes: 100 bytes gives (100 + 63) / 64 = 2, a 128-byte block. Sizes
    // above 4032 reach class 64 and bypass the bins.
    std::size_t index = (size + kClassSize - 1) / kClassSize;
    if (index >= kClasses) return std::malloc(size);
    std::vector<void*>& bin = bins_[index];
    if (!bin.empty()) {
      void* frame = bin.back();
      bin.pop_back();
      MarkInUse(frame, index * kClassSize);
      return frame;
    }
    // Reserved here so that the first sixteen frames parked in this bin need no allocation inside
    // Free.
    if (bin.capacity() < 16) bin.reserve(16);
    return std::malloc(index * kClassSize);
  }

  // The size must fall in the same class as at allocation, as it alone picks the bin; a wrong one
  // would later hand out a block of the wrong length.
  void Free(void* frame, std::size_t size) {
    std::size_t index = (size + kClassSize - 1) / kClassSize;
    if (index >= kClasses) {
      std::free(frame);
      return;
    }
    MarkFree(frame, index * kClassSize);
    bins_[index].push_back(frame);
  }

 private:
  std::array<std::vector<void*>, kClasses> bins_;
};

FramePool& Pool() {
  static FramePool* pool = new FramePool();  // outlives every static routine
  return *pool;
}

}  // namespace

void* AllocateRoutineFrame(std::size_t size) { return Pool().Allocate(size); }
void FreeRoutineFrame(void* frame, std::size_t size) { Pool().Free(frame, size); }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // Overwriting the handle would leak the frame it owns, so that goes first; the source is left
    // empty and its destructor then does nothing.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  Scheduler* scheduler = Scheduler::Current();
  // Serials start at 1, so 0 marks a handle that never had a routine.
  return serial_ != 0 && scheduler && scheduler->IsRunning(serial_);
}

void BeginWait(RoutinePromise& promise, WaitKind kind, double seconds) {
  if (std::isnan(seconds)) {
    Log::Warn("routine wait of NaN seconds; waiting one frame instead");
    // Every comparison with NaN is false, so IsDue would never let such a wait end; zero seconds
    // is due in the next frame.
    seconds = 0;
  }
  promise.wait = kind;
  promise.waitSeconds = seconds;
  // Cleared with each new wait, so a predicate has to be set after this call; IsDue calls it
  // without a null check.
  promise.predicate = nullptr;
  promise.predicateData = nullptr;
  Scheduler* scheduler = Scheduler::Current();
  if (!scheduler) return;
  const Time& time = scheduler->time();
  promise.waitFrame = time.frame();
  // Uses the same clocks as IsDue. The frame clock, unlike scaledTime, does not switch to physics
  // time when a wait begins inside a fixed step.
  promise.waitStart = kind == WaitKind::RealSeconds ? time.realTime() : time.frameScaledTime();
}

Scheduler* Scheduler::Current() { return currentScheduler; }
void Scheduler::SetCurrent(Scheduler* scheduler) { currentScheduler = scheduler; }

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  for (RoutineRecord& record : routines_) DestroyRoutine(record);
  routines_.clear();
  invokes_.clear();
}

void Scheduler::Invoke(Component& target, std::string_view operation, float seconds, float repeatRate) {
  const OpInfo* op = target.Class().FindOp(operation);
  if (!op) {
    Log::Error("delayed call of unknown operation " + std::string(operation) + " on " +
               target.Class().name + "; it has: " + target.Class().DescribeOps());
    return;
  }
  // RunInvokes passes an empty Value, so an operation that expects an argument is turned away
  // here.
  if (op->arg != ArgKind::None) {
    Log::Error("delayed call of " + std::string(operation) + " on " + target.Class().name +
               " refused: a delayed call passes no argument");
    return;
  }
  // Negative and NaN delays become 0. The stored frame still holds the call back: requested in
  // frame 10 with no delay, it runs in frame 11 at the earliest. A repeat rate of zero or less
  // means a single call.
  invokes_.push_back({&target, op, time_.frameScaledTime() + std::max(0.0f, seconds),
                      repeatRate, time_.frame(), true});
}

void Scheduler::CancelInvoke(const Component& target, std::string_view operation) {
  for (InvokeRecord& record : invokes_) {
    if (record.target == &target && record.op->name == operation) record.alive = false;
  }
}

void Scheduler::CancelAllInvokes(const Component& target) {
  for (InvokeRecord& record : invokes_) {
    if (record.target == &target) record.alive = false;
  }
}

bool Scheduler::IsInvoking(const Component& target, std::string_view operation) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeRecord& r) {
    return r.alive && r.target == &target && r.op->name == operation;
  });
}

size_t Scheduler::PendingInvokes() const {
  return static_cast<size_t>(std::count_if(invokes_.begin(), invokes_.end(),
                                           [](const InvokeRecord& r) { return r.alive; }));
}

void Scheduler::RunInvokes() {
  const double now = time_.frameScaledTime();
  const std::int64_t frame = time_.frame();
  // Index loop: calls requested while running are appended and wait for a later frame.
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    InvokeRecord& record = invokes_[i];
    if (!record.alive || record.requestFrame >= frame || record.due > now + kDueEpsilon) continue;
    // Copied out because the call below may append to invokes_ and move its records, leaving the
    // reference dangling.
    Component* target = record.target;
    const OpInfo* op = record.op;
    // The record is updated before the call, so the operation can cancel its own repetition, and
    // IsInvoking is already false inside a single call.
    if (record.repeatRate > 0) {
      // Counts from the due time, not from now, so repeats do not drift. A late call runs once a
      // frame until it catches up: due 1.0 at rate 0.1, first reached at 1.35, becomes due 1.1 and
      // runs again next frame.
      record.due += record.repeatRate;
    } else {
      record.alive = false;
    }
    if (op->isStatic) {
      op->invokeStatic(Value());
    } else {
      op->invoke(target, Value());
    }
  }
  std::erase_if(invokes_, [](const InvokeRecord& r) { return !r.alive; });
}

// Takes over the frame and runs it at once, up to its first wait, before returning. A routine that
// never waits is therefore finished by then, and its handle reports that it is not running.
RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  if (!owner.gameObject().activeInHierarchy() || owner.IsDestroyed()) {
    Log::Warn("routine not started: " + owner.gameObject().name + " is inactive");
    handle.destroy();
    return {};
  }
  std::uint64_t serial = nextSerial_++;
  routines_.push_back({handle, &owner, serial});
  Resume(routines_.size() - 1);
  return RoutineHandle(serial);
}

void Scheduler::Resume(size_t index) {
  Routine::Handle handle = routines_[index].handle;
  std::uint64_t serial = routines_[index].serial;
  // Forgets the wait that just ended, so a waiter being resumed no longer matches in
  // ResumeWaitersOf.
  handle.promise().wait = WaitKind::None;
  routines_[index].resuming = true;
  handle.resume();
  // Records are only appended while routines run, so the index still holds ours.
  RoutineRecord& record = routines_[index];
  if (record.serial != serial) return;
  record.resuming = false;
  if (record.stopRequested) {
    // Stopped from inside itself: it ran on to its next wait, now it goes.
    record.handle = handle;
    // Waiters are not resumed here. IsRunning is false for a stopped routine, so IsDue releases
    // them in a later pass.
    DestroyRoutine(record);
    return;
  }
  RoutinePromise& promise = handle.promise();
  if (promise.error) {
    try {
      // Rethrown only to reach the message; the exception ends here, so one failing routine does
      // not stop the others.
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
      Log::Error("routine failed");
    }
  }
  if (!handle.done()) return;
  DestroyRoutine(routines_[index]);
  ResumeWaitersOf(serial);
}

// A routine waiting for another one goes on as soon as that one has run to its end.
void Scheduler::ResumeWaitersOf(std::uint64_t serial) {
  // The size is read again each time round because Resume can append records. Resume may also end
  // the waiter and come back here: if A waits for B and B for C, the end of C can carry all three
  // to completion in one frame.
  for (size_t i = 0; i < routines_.size(); ++i) {
    const RoutineRecord& record = routines_[i];
    if (!record.handle || record.resuming) continue;
    const RoutinePromise& promise = record.handle.promise();
    if (promise.wait == WaitKind::Routine && promise.waitFor == serial) Resume(i);
  }
}

void Scheduler::DestroyRoutine(RoutineRecord& record) {
  if (!record.handle) return;
  if (record.resuming) {
    // A frame cannot be destroyed while it executes; Resume finishes the job.
    record.stopRequested = true;
    record.handle = {};
    routinesDirty_ = true;
    return;
  }
  // The record is emptied before the frame is destroyed, so destructors of the routine's locals
  // that call back into the scheduler find it already stopped. The empty record stays in place
  // until CompactRoutines.
  Routine::Handle handle = std::exchange(record.handle, {});
  record.owner = nullptr;
  routinesDirty_ = true;
  handle.destroy();
}

bool Scheduler::IsDue(const RoutinePromise& promise) const {
  if (promise.waitFrame >= time_.frame()) return false;  // no resumption in the requesting frame
  switch (promise.wait) {
    case WaitKind::None:
    case WaitKind::Frame:
      return true;
    case WaitKind::ScaledSeconds:
      return time_.frameScaledTime() - promise.waitStart + kDueEpsilon >= promise.waitSeconds;
    case WaitKind::RealSeconds:
      return time_.realTime() - promise.waitStart + kDueEpsilon >= promise.waitSeconds;
    case WaitKind::Until:
      return promise.predicate(promise.predicateData);
    case WaitKind::Routine:
      return !IsRunning(promise.waitFor);
  }
  return false;
}

void Scheduler::RunRoutines() {
  // Routines started during the pass lie beyond this count; Start has already run them to their
  // first wait.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineRecord& record = routines_[i];
    if (!record.handle) continue;
    // The record reference must not be used after Resume, which can make the vector grow.
    if (IsDue(record.handle.promise())) Resume(i);
  }
  CompactRoutines();
}

void Scheduler::CompactRoutines() {
  if (!routinesDirty_) return;
  std::erase_if(routines_, [](const RoutineRecord& r) { return !r.handle; });
  routinesDirty_ = false;
}

void Scheduler::RunFrame() {
  RunRoutines();
  RunInvokes();
}

void Scheduler::Stop(std::uint64_t serial) {
  for (RoutineRecord& record : routines_) {
    if (record.serial == serial) DestroyRoutine(record);
  }
}

void Scheduler::StopAll(const Component& owner) {
  for (RoutineRecord& record : routines_) {
    if (record.owner == &owner) DestroyRoutine(record);
  }
}

bool Scheduler::IsRunning(std::uint64_t serial) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](const RoutineRecord& r) { return r.handle && r.serial == serial; });
}

size_t Scheduler::RunningRoutines() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](const RoutineRecord& r) { return bool(r.handle); }));
}

void Scheduler::OnObjectDeactivated(const Object& object) {
  for (RoutineRecord& record : routines_) {
    // Records already stopped can have a null owner until they are compacted. Delayed calls are
    // left alone, so they still fire on an inactive object.
    if (record.owner && &record.owner->gameObject() == &object) DestroyRoutine(record);
  }
}

void Scheduler::OnComponentDestroyed(const Component& component) {
  StopAll(component);
  CancelAllInvokes(component);
}

}  // namespace tr
