// How each kind of tween reads and writes its target.
#include <string>

#include "platform/core/Fadable.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TweenRecord.h"

namespace tr {

namespace {

// Searched on each use and not kept in the record, because the component can be removed from the
// object between two frames.
Fadable* FindFadable(const Object& object) { return object.GetComponent<Fadable>(); }

Vec3 ReadCurrent(const TweenRecord& record) {
  // Value tweens may have no owner at all, and from-kinds were given their start.
  if (record.kind == TweenKind::Value || IsFromKind(record.kind)) return record.from;
  // The target cannot be null here: Add refuses a null target for every kind but Value, which has
  // returned above.
  const Transform& transform = record.target->transform;
  switch (record.kind) {
    case TweenKind::Move: return transform.position();
    case TweenKind::MoveLocal: return transform.localPosition();
    case TweenKind::Rotate: return transform.eulerAngles();
    case TweenKind::RotateLocal: return transform.localEulerAngles();
    case TweenKind::Scale: return transform.localScale();
    // Not reached from BeginTween, which sends Alpha to BeginAlpha; the remaining kinds have
    // returned above.
    default: return record.from;
  }
}

bool IsRotation(TweenKind kind) { return kind == TweenKind::Rotate || kind == TweenKind::RotateLocal; }

// Each angle turns the short way: start and end both read in 0..360, the
// difference wrapped into -180..180.
Vec3 ShortTurn(Vec3 start, Vec3 end) {
  // From 350 to 10 the change is +20, not -340, so the written angle runs on past 360 up to 370,
  // which is the same pose as 10.
  return {DeltaAngle(start.x, WrapAngle360(end.x)), DeltaAngle(start.y, WrapAngle360(end.y)),
          DeltaAngle(start.z, WrapAngle360(end.z))};
}

bool BeginAlpha(TweenRecord& record) {
  Fadable* fadable = FindFadable(*record.target);
  if (!fadable) {
    Log::Warn("alpha tween on '" + record.target->name + "': it has nothing that fades; dropped");
    // False makes WaitOrBegin release the record, so neither callback of this tween runs.
    return false;
  }
  record.start = {fadable->Opacity(), 0, 0};
  record.change = record.to - record.start;
  return true;
}

}  // namespace

// Decides two things at once: Add places these kinds at their given start immediately, and
// ReadCurrent later returns that start instead of the target's current value. A new from-kind must
// be listed here.
bool IsFromKind(TweenKind kind) {
  return kind == TweenKind::MoveFrom || kind == TweenKind::MoveLocalFrom || kind == TweenKind::ScaleFrom;
}

const char* KindName(TweenKind kind) {
  switch (kind) {
    case TweenKind::Move: return "move";
    case TweenKind::MoveLocal: return "move-local";
    case TweenKind::MoveFrom: return "move-from";
    case TweenKind::MoveLocalFrom: return "move-local-from";
    case TweenKind::Rotate: return "rotate";
    case TweenKind::RotateLocal: return "rotate-local";
    case TweenKind::Scale: return "scale";
    case TweenKind::ScaleFrom: return "scale-from";
    case TweenKind::Value: return "value";
    case TweenKind::Alpha: return "alpha";
  }
  return "unknown";
}

// Uses the same write as every later frame, so the start lands on the property the tween drives.
// The result can be ignored, since only Alpha can fail and it is not a from-kind.
void PlaceAtStart(TweenRecord& record) { ApplyTween(record, record.from); }

bool BeginTween(TweenRecord& record) {
  if (record.kind == TweenKind::Alpha) return BeginAlpha(record);
  record.start = ReadCurrent(record);
  // Start and change are fixed once here, and each frame writes start + change * eased. A scale
  // from 0.5 to 2 has a change of 1.5 and stands at 1.25 halfway on a linear curve. Anything else
  // that moves the driven property meanwhile is overwritten on the next frame.
  record.change = IsRotation(record.kind) ? ShortTurn(record.start, record.to) : record.to - record.start;
  return true;
}

bool ApplyTween(const TweenRecord& record, Vec3 value) {
  // Must come before the target is touched, because a Value tween may have none; its number
  // reaches the game only through the update callback.
  if (record.kind == TweenKind::Value) return true;
  Transform& transform = record.target->transform;
  switch (record.kind) {
    case TweenKind::Move:
    case TweenKind::MoveFrom: transform.SetPosition(value); break;
    case TweenKind::MoveLocal:
    case TweenKind::MoveLocalFrom: transform.SetLocalPosition(value); break;
    case TweenKind::Rotate: transform.SetEulerAngles(value); break;
    case TweenKind::RotateLocal: transform.SetLocalEulerAngles(value); break;
    case TweenKind::Scale:
    case TweenKind::ScaleFrom: transform.SetLocalScale(value); break;
    case TweenKind::Alpha: {
      Fadable* fadable = FindFadable(*record.target);
      // The fading component was there when the tween began but is gone now. Step then releases
      // the record before calling the update callback.
      if (!fadable) return false;
      fadable->SetOpacity(value.x);
      break;
    }
    case TweenKind::Value: break;
  }
  return true;
}

}  // namespace tr
