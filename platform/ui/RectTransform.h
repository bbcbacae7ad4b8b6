#pragma once
// Where a widget sits: a rectangle laid out inside its parent's rectangle (or
// the canvas), in canvas units of the 1280x720 reference screen.
//
// Each anchor is a fraction of the parent rectangle (0..1 per axis). The
// widget's size is the distance between its anchors plus sizeDelta; its pivot
// (a fraction of its own rectangle) sits at the anchors' point interpolated by
// the pivot, moved by anchoredPosition plus the object's Transform
// localPosition (x, y), so position tweens of the object slide the widget.
// The Transform's localScale (x, y) scales the rectangle, and everything
// below it, about the pivot; rotation and z are not used by the UI.
// An object without a RectTransform (a plain grouping object) takes its
// parent's rectangle unchanged. An object with a Canvas is a root: its
// rectangle is the whole screen whatever its RectTransform says.
#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/ui/Rect.h"

namespace tr {

class RectTransform : public Component {
  TR_COMPONENT(RectTransform)

 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // A widget's own coordinates (canvas units, origin at its pivot) and how they map to screen pixels.
  struct Space {
    Rect local;          // the widget's rectangle in its own coordinates
    Vec2 scale{1, 1};    // screen pixels per own unit, per axis
    Vec2 origin;         // screen position of the own origin (the pivot)
    Vec2 ToScreen(Vec2 p) const { return {origin.x + scale.x * p.x, origin.y + scale.y * p.y}; }
    Rect ScreenRect() const { return Rect::FromCorners(ToScreen(local.min()), ToScreen(local.max())); }
  };

  // This widget's rectangle in screen pixels (origin bottom left) on a screen of that size.
  Rect ScreenRect(Vec2 screenSize) const { return SpaceOf(gameObject(), screenSize).ScreenRect(); }
  // Any object's space: a widget, a plain grouping object, or a canvas.
  static Space SpaceOf(const Object& object, Vec2 screenSize);
  // Sets both anchors at once (stretching from min to max).
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }

 private:
  Space PlaceIn(const Space& parent) const;
};

}  // namespace tr
