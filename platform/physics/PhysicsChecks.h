#pragma once
// Guards that keep NaN and infinite values out of the simulation: a refused
// value is logged with what it was meant for.
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace tr::physics_checks {

inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

template <class T>
bool Finite(const T& value, const std::string& what) {
  if (Finite(value)) return true;
  Log::Error("refused a non-finite " + what);
  return false;
}

}  // namespace tr::physics_checks
