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
inline bool Finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

template <class T>
bool Finite(const T& value, const std::string& what) {
  if (Finite(value)) return true;
  Log::Error("refused a non-finite or absurd (past ±1e9) " + what);
  return false;
}

}  // namespace tr::physics_checks
