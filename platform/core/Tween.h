#pragma once
// Tweens of transforms, widget opacity and plain values. They advance once a
// frame, after every late step, on scaled time unless told to ignore it.
//
//   Tweens::Scale(countDownTxt, {0, 0, 0}, 0.9f).SetEase(Ease::OutQuad);
//   Tweens::Value(this, 0, 1, 2).SetOnUpdate([&](float v) { ... }).SetLoopPingPong();
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Easing.h"
#include "platform/core/Math.h"

namespace tr {

class Object;
class Component;
class TweenManager;

enum class TweenKind : std::uint8_t {
  Move, MoveLocal, MoveFrom, Rotate, RotateLocal, Scale, ScaleFrom, Value, Alpha
};

// A handle to a running tween; setters chain. Stale handles (the tween ended) are harmless.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(TweenManager* manager, std::uint32_t index, std::uint32_t serial)
      : manager_(manager), index_(index), serial_(serial) {}

  TweenRef& SetEase(Ease ease);
  TweenRef& SetDelay(float seconds);
  // Endless when count < 0; otherwise the number of one-way legs before it stops.
  TweenRef& SetLoopPingPong(int count = -1);
  TweenRef& SetIgnoreTimeScale(bool ignore = true);
  TweenRef& SetOnComplete(std::function<void()> callback);
  TweenRef& SetOnUpdate(std::function<void(float)> callback);  // Value tweens
  void Cancel();
  bool IsRunning() const;
  std::uint64_t id() const { return (std::uint64_t{index_} << 32) | serial_; }

 private:
  TweenManager* manager_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t serial_ = 0;
};

// The tween functions game code calls. Targets are objects (transform
// tweens), widget components with an opacity (Alpha), or any owner for Value.
namespace Tweens {
TweenRef Move(Object* target, Vec3 to, float duration);
TweenRef MoveLocal(Object* target, Vec3 to, float duration);
TweenRef MoveFrom(Object* target, Vec3 from, float duration);  // world position
TweenRef MoveLocalFrom(Object* target, Vec3 from, float duration);
TweenRef Rotate(Object* target, Vec3 eulerTo, float duration);       // world Euler angles
TweenRef RotateLocal(Object* target, Vec3 eulerTo, float duration);  // local Euler angles
TweenRef Scale(Object* target, Vec3 to, float duration);
TweenRef ScaleFrom(Object* target, Vec3 from, float duration);
TweenRef Value(Object* owner, float from, float to, float duration);
// Opacity of an image, a text or a canvas group on the object (the first it has).
TweenRef Alpha(Object* target, float to, float duration);
// Cancels every tween on the object (optionally of one kind only).
void CancelAll(Object* target);
void Cancel(Object* target, TweenKind kind);
bool IsTweening(Object* target);
}  // namespace Tweens

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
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
  struct Record;
  Record* Find(std::uint32_t index, std::uint32_t serial);
  struct Impl;
  Impl* impl_;
};

}  // namespace tr
