/*
 * Sets an easing from a plain number, checking it against the known curves before storing, since
 * the cast itself accepts numbers that name none.
 */
#include "platform/core/EaseSetting.h"

#include <string>

#include "platform/core/Log.h"

namespace EaseSetting {

void FromNumber(tr::Ease& setting, int value, std::string_view owner) {
  auto ease = static_cast<tr::Ease>(value);
  if (!tr::IsKnownEase(ease)) {
    tr::Log::Warn(std::string(owner) + ": easing " + std::to_string(value) + " is no known curve; keeping " +
                  std::to_string(ToNumber(setting)));
    return;
  }
  setting = ease;
}

}  // namespace EaseSetting
