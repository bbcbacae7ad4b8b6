#pragma once
// Guards that keep NaN, infinite and absurdly large values out of the
// simulation: a refused value is logged with what it was meant for.
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/PhysicalLimits.h"

namespace tr::physics_checks {

inline bool Finite(float v) { return WithinMagnitude(v, kMaxPhysicsValue); }
inline bool Finite(Vec3 v) { return WithinMagnitude(v, kMaxPhysicsValue); }
inline bool Finite(Quat q) { return WithinMagnitude(q, kMaxPhysicsValue); }

template <class T>
bool Finite(const T& value, const std::string& what) {
  return AcceptMagnitude(value, kMaxPhysicsValue, what);
}

}  // namespace tr::physics_checks
