#pragma once
// Tweens of transforms, widget opacity and plain values. They advance once a
// frame, after every late step, on scaled time unless told to ignore it.
//
//   Tweens::Scale(countDownTxt, {0, 0, 0}, 0.9f).SetEase(Ease::OutQuad);
//   Tweens::Value(this, 0, 1, 2).SetOnUpdate([&](float v) { ... }).SetLoopPingPong();
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Easing.h"
#include "platform/core/Math.h"

namespace tr {

class Object;
class Component;
class TweenManager;
struct TweenRecord;

// Cancel(target, kind) matches the kind exactly: cancelling Move leaves a MoveFrom running.
enum class TweenKind : std::uint8_t {
  Move, MoveLocal, MoveFrom, Rotate, RotateLocal, Scale, ScaleFrom, Value, Alpha, MoveLocalFrom
};

// A handle to a running tween; setters chain. Stale handles (the tween ended) are harmless.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(TweenManager* manager, std::uint32_t index, std::uint32_t serial)
      : manager_(manager), index_(index), serial_(serial) {}

  TweenRef& SetEase(Ease ease);
  // Seconds (of the tween's own time) before it starts; ignored once it has started.
  TweenRef& SetDelay(float seconds);
  // Endless when count < 0; otherwise the number of one-way legs before it stops.
  TweenRef& SetLoopPingPong(int count = -1);
  TweenRef& SetIgnoreTimeScale(bool ignore = true);
  // Runs once when the tween ends by itself (never for endless ping-pong, never on cancel).
  TweenRef& SetOnComplete(std::function<void()> callback);
  // Every frame once started: the current value for Value and Alpha tweens,
  // the eased progress (0 at the start, 1 at the end) for the others.
  TweenRef& SetOnUpdate(std::function<void(float)> callback);
  void Cancel();
  // True from creation (delay included) until it ends or is cancelled.
  bool IsRunning() const;
  std::uint64_t id() const { return (std::uint64_t{index_} << 32) | serial_; }

 private:
  TweenRecord* Record() const;

  TweenManager* manager_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t serial_ = 0;
};

// The tween functions game code calls. Targets are objects (transform
// tweens), widget components with an opacity (Alpha), or any owner for Value.
// Move-from and scale-from put the target at the given start at once, even
// when delayed, and head back to where it was when the tween was created.
// The others read their start when the delay is over.
namespace Tweens {
TweenRef Move(Object* target, Vec3 to, float duration);
TweenRef MoveLocal(Object* target, Vec3 to, float duration);
TweenRef MoveFrom(Object* target, Vec3 from, float duration);  // world position
TweenRef MoveLocalFrom(Object* target, Vec3 from, float duration);
TweenRef Rotate(Object* target, Vec3 eulerTo, float duration);       // world Euler angles
TweenRef RotateLocal(Object* target, Vec3 eulerTo, float duration);  // local Euler angles
TweenRef Scale(Object* target, Vec3 to, float duration);
TweenRef ScaleFrom(Object* target, Vec3 from, float duration);
// The owner only ties the tween's life to an object; it may be null.
TweenRef Value(Object* owner, float from, float to, float duration);
TweenRef Value(const Component* owner, float from, float to, float duration);  // its object
TweenRef Value(std::nullptr_t, float from, float to, float duration);
// Opacity of an image, a text or a canvas group on the object (the first it has).
TweenRef Alpha(Object* target, float to, float duration);
// Cancels every tween on the object (optionally of one kind only).
void CancelAll(Object* target);
void Cancel(Object* target, TweenKind kind);
bool IsTweening(Object* target);
}  // namespace Tweens

// The pool of running tweens. Records are reused through a free list, so a
// steady frame allocates nothing; callbacks may add or cancel tweens while
// Advance runs, and tweens added then start on the next Advance.
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // `from` is read only by the from-kinds and Value (x); `to` is the end
  // (x only for Value and Alpha). From-kinds place the target at `from` now.
  TweenRef Add(TweenKind kind, Object* target, Vec3 from, Vec3 to, float duration);
  void Advance(double scaledDelta, double realDelta);
  void OnObjectDestroyed(const Object& object);
  void CancelAll(const Object* target);
  void Cancel(const Object* target, TweenKind kind);
  bool IsTweening(const Object* target) const;
  size_t RunningCount() const;
  void Clear();

  static TweenManager* Current();
  static void SetCurrent(TweenManager* manager);

 private:
  friend class TweenRef;
  TweenRecord* Find(std::uint32_t index, std::uint32_t serial);
  void Drop(std::uint32_t index, std::uint32_t serial);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tr
