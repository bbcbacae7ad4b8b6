#pragma once
// Guards widget setters against NaN from scripts or bad data: NaN passes
// through every clamp untouched and would then poison layout and drawing.
#include <cmath>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace tr {

inline float CheckedNumber(float value, float fallback, std::string_view what) {
  if (!std::isnan(value)) return value;
  Log::Warn(std::string(what) + " cannot be NaN; using " + FormatNumber(fallback));
  return fallback;
}

}  // namespace tr
