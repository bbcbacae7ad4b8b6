#pragma once
// Guards that keep NaN, infinite and absurdly large values out of the
// simulation: a refused value is logged with what it was meant for.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/PhysicalLimits.h"

namespace tr::physics_checks {

inline bool Finite(float v) { return WithinMagnitude(v, kMaxPhysicsValue); }
inline bool Finite(Vec3 v) { return WithinMagnitude(v, kMaxPhysicsValue); }
inline bool Finite(Quat q) { return WithinMagnitude(q, kMaxPhysicsValue); }

// The label is put together only for the log line: the checks run on every
// body every step and must cost nothing when the value is fine.
template <class T>
bool Finite(const T& value, std::string_view what, const Object* of = nullptr) {
  if (Finite(value)) return true;
  return AcceptMagnitude(value, kMaxPhysicsValue, of ? std::string(what) + " " + of->name : std::string(what));
}

}  // namespace tr::physics_checks
