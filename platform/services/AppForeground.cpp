/*
 * Compares the paused state before and after each report, so a minimise followed by a focus loss
 * yields one pause, not two.
 */
#include "platform/services/AppForeground.h"

namespace tr {

std::optional<bool> AppForeground::Change(bool wasPaused) const {
  if (paused() == wasPaused) return std::nullopt;
  return paused();
}

std::optional<bool> AppForeground::Minimised(bool minimised) {
  bool wasPaused = paused();
  minimised_ = minimised;
  return Change(wasPaused);
}

std::optional<bool> AppForeground::Focused(bool focused) {
  bool wasPaused = paused();
  focused_ = focused;
  return Change(wasPaused);
}

}  // namespace tr
