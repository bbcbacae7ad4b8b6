#pragma once
// Waiting routines as C++20 coroutines:
//   Routine CountDown(float waitTime) { co_await WaitForSeconds(waitTime); ... }
//   StartCoroutine(CountDown(0.2f));
// A routine runs synchronously up to its first wait when started, resumes in
// the frame loop's routine step, and stops when its object is deactivated or
// destroyed. Coroutine frames come from a pool, so a steady frame allocates nothing.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace tr {

class Component;
class Scheduler;
struct RoutineState;

// Pooled storage for coroutine frames (size classes, reused, never returned to the heap).
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size);

enum class WaitKind : std::uint8_t { None, Frame, ScaledSeconds, RealSeconds, Until, Routine };

struct RoutinePromise;

// The routine a coroutine function returns; hand it to StartCoroutine.
class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Refers to a started routine; safe to keep after the routine ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  RoutineHandle(std::uint64_t serial) : serial_(serial) {}
  bool IsRunning() const;
  std::uint64_t serial() const { return serial_; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  std::uint64_t serial_ = 0;
};

struct RoutinePromise {
  WaitKind wait = WaitKind::None;
  double waitStart = 0;       // time the wait began (scaled or real seconds)
  double waitSeconds = 0;
  std::int64_t waitFrame = 0;  // frame the wait was requested in
  bool (*predicate)(void*) = nullptr;
  void* predicateData = nullptr;
  std::uint64_t waitFor = 0;   // serial of the routine waited for
  std::exception_ptr error;

  static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
  static void operator delete(void* frame, std::size_t size) { FreeRoutineFrame(frame, size); }

  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

// Records the wait in the promise and suspends; the scheduler decides when to resume.
void BeginWait(RoutinePromise& promise, WaitKind kind, double seconds);

struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { BeginWait(h.promise(), WaitKind::ScaledSeconds, seconds); }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { BeginWait(h.promise(), WaitKind::RealSeconds, seconds); }
  void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { BeginWait(h.promise(), WaitKind::Frame, 0); }
  void await_resume() const noexcept {}
};

// Resumes in the first routine step in which the condition holds (checked from the next frame on).
template <class Condition>
struct WaitUntil {
  Condition condition;
  explicit WaitUntil(Condition c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    BeginWait(h.promise(), WaitKind::Until, 0);
    h.promise().predicate = [](void* data) { return static_cast<WaitUntil*>(data)->condition(); };
    h.promise().predicateData = this;
  }
  void await_resume() const noexcept {}
};

// Resumes once another started routine has ended.
struct WaitForRoutine {
  RoutineHandle other;
  bool await_ready() const noexcept { return !other.IsRunning(); }
  void await_suspend(Routine::Handle h) const {
    BeginWait(h.promise(), WaitKind::Routine, 0);
    h.promise().waitFor = other.serial();
  }
  void await_resume() const noexcept {}
};

inline WaitForRoutine operator co_await(RoutineHandle other) { return WaitForRoutine{other}; }

}  // namespace tr
