#pragma once
// The root of a widget tree, drawn over the 3D view. Layout is authored for a
// 1280x720 screen; on any other screen the whole tree is scaled uniformly by
// min(width / 1280, height / 720), so everything authored inside the reference
// screen stays visible and the spare length of the other axis becomes extra
// room for stretching anchors. Canvases with a higher sortingOrder draw (and
// take pointers) above lower ones; equal orders keep scene order.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {

// Only overlay canvases exist: the game draws no widgets in the 3D world.
enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Component {
  TR_COMPONENT(Canvas)

 public:
  static constexpr Vec2 kReferenceResolution{1280, 720};

  int sortingOrder = 0;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

  // Screen pixels per canvas unit.
  static float ScaleFactor(Vec2 screenSize);
  // The screen size itself, or the reference size (said once) when the backend
  // reports a screen without area, so layout never divides by zero.
  static Vec2 UsableScreen(Vec2 screenSize);
};

}  // namespace tr

TR_ENUM(tr::RenderMode, {"ScreenSpaceOverlay", 0})
