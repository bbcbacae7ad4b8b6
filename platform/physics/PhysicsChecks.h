#pragma once
// Guards that keep NaN and infinite values out of the simulation: a refused
// value is logged with what it was meant for.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace tr::physics_checks {

inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

// The label is put together only for the log line: the checks run on every
// body every step and must cost nothing when the value is fine.
template <class T>
bool Finite(const T& value, std::string_view what, const Object* of = nullptr) {
  if (Finite(value)) return true;
  std::string line = "refused a non-finite " + std::string(what);
  if (of) line += " " + of->name;
  Log::Error(line);
  return false;
}

}  // namespace tr::physics_checks
