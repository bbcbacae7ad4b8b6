/*
 * Derives the uniform UI scale from the screen size, after swapping a size that is not finite and
 * positive for the reference one.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace tr {

TR_REGISTER(Canvas, Component) {
  r.Field("sortingOrder", &Canvas::sortingOrder);
  r.Field("renderMode", &Canvas::renderMode);
}

Vec2 Canvas::UsableScreen(Vec2 screenSize) {
  bool usable = std::isfinite(screenSize.x) && std::isfinite(screenSize.y) && screenSize.x > 0 && screenSize.y > 0;
  if (usable) return screenSize;
  // Layout runs every frame: one line is enough to point at the backend.
  static bool warned = false;
  if (!warned) {
    Log::Warn("UI screen size " + FormatNumber(screenSize.x) + "x" + FormatNumber(screenSize.y) +
              " has no area; laying out at the 1280x720 reference");
    warned = true;
  }
  return kReferenceResolution;
}

float Canvas::ScaleFactor(Vec2 screenSize) {
  Vec2 screen = UsableScreen(screenSize);
  // The tighter axis wins: 1920x1080 gives min(1.5, 1.5) = 1.5, while 1600x720 gives min(1.25, 1)
  // = 1, leaving 320 spare units in width.
  return std::min(screen.x / kReferenceResolution.x, screen.y / kReferenceResolution.y);
}

}  // namespace tr
