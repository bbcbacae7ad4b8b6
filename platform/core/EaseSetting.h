#pragma once
// Easing settings as numbers (the curve's place in tr::Ease), so scene data
// and scripts can set a widget's curve; a number that names no curve keeps
// the one set and says so.
#include <string_view>

#include "platform/core/Easing.h"

namespace EaseSetting {

inline int ToNumber(tr::Ease ease) { return static_cast<int>(ease); }
void FromNumber(tr::Ease& setting, int value, std::string_view owner);

}  // namespace EaseSetting
