#pragma once
// Magnitudes past which a number is a mistake (a mistyped script value, a
// runaway computation), not a state of the game. Setters that scripts or the
// game reach refuse such values, logged, rather than let them overflow a loop
// or the simulation: a float near 2^28 no longer moves when 10 is added.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Value.h"

namespace tr {

inline constexpr float kMaxSpeedKmh = 1000.0f;     // vehicle speeds; the fastest car tops out near 150
inline constexpr float kMaxCoordinate = 1.0e6f;    // metres from the origin; a course spans a few km
inline constexpr float kMaxPhysicsValue = 1.0e9f;  // forces, torques, body velocities, in any force mode

inline bool WithinMagnitude(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }
inline bool WithinMagnitude(Vec3 v, float limit) {
  return WithinMagnitude(v.x, limit) && WithinMagnitude(v.y, limit) && WithinMagnitude(v.z, limit);
}
inline bool WithinMagnitude(Quat q, float limit) {
  return WithinMagnitude(q.x, limit) && WithinMagnitude(q.y, limit) && WithinMagnitude(q.z, limit) &&
         WithinMagnitude(q.w, limit);
}

// True when `value` is finite and within ±limit; else logs what was refused
// ("a non-finite WHAT" or "an absurd WHAT").
template <class T>
bool AcceptMagnitude(const T& value, float limit, std::string_view what) {
  if (WithinMagnitude(value, limit)) return true;
  if (WithinMagnitude(value, std::numeric_limits<float>::max())) {
    Log::Error("refused an absurd " + std::string(what) + " (past ±" + FormatNumber(limit) + ")");
  } else {
    Log::Error("refused a non-finite " + std::string(what));
  }
  return false;
}

}  // namespace tr
