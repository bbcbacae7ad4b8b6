#pragma once
// One tween's state inside the tween pool, and how each kind reads its start
// from the target and writes its value back. Internal to the tween system.
#include <cstdint>
#include <functional>

#include "platform/core/Easing.h"
#include "platform/core/Math.h"
#include "platform/core/Tween.h"

namespace tr {

class Object;

struct TweenRecord {
  enum class Phase : std::uint8_t { Free, Waiting, Running };

  Phase phase = Phase::Free;
  TweenKind kind = TweenKind::Move;
  Ease ease = Ease::Linear;
  bool ignoreTimeScale = false;
  bool pingPong = false;
  int legsLeft = -1;               // ping-pong legs still to run, counting this one; < 0 endless
  float direction = 1;             // +1 towards the end, -1 back towards the start
  std::uint32_t serial = 0;        // matches the handles of this use of the slot
  std::uint64_t bornInAdvance = 0; // the Advance that created it, 0 when made outside one
  Object* target = nullptr;        // may be null only for Value
  Vec3 from;                       // the given start: from-kinds and Value
  Vec3 to;                         // the end (Euler degrees for rotations)
  Vec3 start;                      // resolved when the delay is over
  Vec3 change;                     // end minus start, the short way round for rotations
  float duration = 0;              // seconds
  double delay = 0;                // seconds still to wait
  double passed = 0;               // seconds into the current leg, 0..duration
  std::function<void()> onComplete;
  std::function<void(float)> onUpdate;
};

bool IsFromKind(TweenKind kind);
const char* KindName(TweenKind kind);

// Puts a from-kind's target at its given start.
void PlaceAtStart(TweenRecord& record);
// Reads the start off the target; false (with a warning) when the target
// cannot take this kind of tween, so it should be dropped.
bool BeginTween(TweenRecord& record);
// Writes the value to the target; false when the target lost what the tween
// drives (a faded widget was removed), so it should be dropped.
bool ApplyTween(const TweenRecord& record, Vec3 value);

}  // namespace tr
