// The tween functions game code calls; each hands its tween to the running
// engine's tween manager.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"

namespace tr::Tweens {

namespace {

// Every creating or cancelling function goes through here, so a call made while Current() is null
// logs an error and does nothing.
TweenManager* Manager() {
  TweenManager* manager = TweenManager::Current();
  if (!manager) Log::Error("tween requested with no engine running; ignored");
  return manager;
}

// With no manager the caller still gets an empty handle, whose setters find no record and return
// themselves, so a chained SetEase or SetDelay needs no check.
TweenRef Add(TweenKind kind, Object* target, Vec3 from, Vec3 to, float duration) {
  TweenManager* manager = Manager();
  return manager ? manager->Add(kind, target, from, to, duration) : TweenRef{};
}

// From-kinds head back to the target's value at creation; without a target
// the manager refuses the tween and says so.
TweenRef AddFrom(TweenKind kind, Object* target, Vec3 from, Vec3 (*current)(const Transform&), float duration) {
  // The end must be read before Add, because the manager moves the target to `from` inside that
  // call. Read afterwards, it would equal the start and the tween would go nowhere.
  Vec3 to = target ? current(target->transform) : Vec3{};
  return Add(kind, target, from, to, duration);
}

// True means the target was null and the caller must stop. The manager ignores a null target
// silently, so the warning has to come from here.
bool WarnIfNull(const Object* target, const char* what) {
  if (target) return false;
  Log::Warn(std::string(what) + " on a null object; ignored");
  return true;
}

}  // namespace

// The empty start is a placeholder: BeginTween reads the world position off the target once the
// delay is over.
TweenRef Move(Object* target, Vec3 to, float duration) { return Add(TweenKind::Move, target, {}, to, duration); }

TweenRef MoveLocal(Object* target, Vec3 to, float duration) {
  return Add(TweenKind::MoveLocal, target, {}, to, duration);
}

TweenRef MoveFrom(Object* target, Vec3 from, float duration) {
  // The lambda captures nothing, which is what lets it convert to the plain function pointer
  // AddFrom takes.
  return AddFrom(TweenKind::MoveFrom, target, from, [](const Transform& t) { return t.position(); }, duration);
}

TweenRef MoveLocalFrom(Object* target, Vec3 from, float duration) {
  return AddFrom(TweenKind::MoveLocalFrom, target, from, [](const Transform& t) { return t.localPosition(); },
                 duration);
}

// The angles are a pose to reach, not an amount to turn: the turn is worked out at the start and
// goes the short way, so 270 from 0 turns by -90 and 360 from 0 does not turn at all.
TweenRef Rotate(Object* target, Vec3 eulerTo, float duration) {
  return Add(TweenKind::Rotate, target, {}, eulerTo, duration);
}

TweenRef RotateLocal(Object* target, Vec3 eulerTo, float duration) {
  return Add(TweenKind::RotateLocal, target, {}, eulerTo, duration);
}

TweenRef Scale(Object* target, Vec3 to, float duration) { return Add(TweenKind::Scale, target, {}, to, duration); }

TweenRef ScaleFrom(Object* target, Vec3 from, float duration) {
  return AddFrom(TweenKind::ScaleFrom, target, from, [](const Transform& t) { return t.localScale(); }, duration);
}

// A single number travels in x, and Step hands x back to the update callback for this kind.
TweenRef Value(Object* owner, float from, float to, float duration) {
  return Add(TweenKind::Value, owner, {from, 0, 0}, {to, 0, 0}, duration);
}

TweenRef Value(const Component* owner, float from, float to, float duration) {
  // A null component becomes a null owner, which is accepted for Value; such a tween is not
  // cancelled by any object's destruction.
  return Value(owner ? &owner->gameObject() : nullptr, from, to, duration);
}

// A bare nullptr fits both pointer overloads equally well and would not compile without this one;
// the cast then selects the Object version.
TweenRef Value(std::nullptr_t, float from, float to, float duration) {
  return Value(static_cast<Object*>(nullptr), from, to, duration);
}

TweenRef Alpha(Object* target, float to, float duration) {
  return Add(TweenKind::Alpha, target, {}, {to, 0, 0}, duration);
}

void CancelAll(Object* target) {
  if (WarnIfNull(target, "cancelling tweens")) return;
  if (TweenManager* manager = Manager()) manager->CancelAll(target);
}

void Cancel(Object* target, TweenKind kind) {
  if (WarnIfNull(target, "cancelling tweens")) return;
  if (TweenManager* manager = Manager()) manager->Cancel(target, kind);
}

bool IsTweening(Object* target) {
  // Asks Current() directly instead of Manager(), so a mere query with no engine running answers
  // false without logging an error.
  TweenManager* manager = TweenManager::Current();
  return manager && manager->IsTweening(target);
}

}  // namespace tr::Tweens
