/*
 * Lays a widget out by recursing up to its root, then placing each rectangle inside its parent's
 * on the way back down. Each step yields a Space, which carries the accumulated scale and the
 * pivot's screen position.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace tr {

TR_REGISTER(RectTransform, Component) {}

namespace {

RectTransform::Space CanvasSpace(Vec2 screenSize) {
  Vec2 screen = Canvas::UsableScreen(screenSize);
  float factor = Canvas::ScaleFactor(screen);
  RectTransform::Space space;
  // Dividing by the factor gives canvas units: 1600x720 has factor 1 and stays 1600 wide,
  // 1920x1080 has 1.5 and becomes 1280x720.
  space.local = {0, 0, screen.x / factor, screen.y / factor};
  space.scale = {factor, factor};
  return space;
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
  return {rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y};
}

}  // namespace

RectTransform::Space RectTransform::SpaceOf(const Object& object, Vec2 screenSize) {
  // Canvases are roots; an object outside every canvas is laid out as if under one.
  if (object.GetComponent<Canvas>() || !object.parent()) {
    Space root = CanvasSpace(screenSize);
    const RectTransform* own = object.GetComponent<Canvas>() ? nullptr : object.GetComponent<RectTransform>();
    return own ? own->PlaceIn(root) : root;
  }
  Space parent = SpaceOf(*object.parent(), screenSize);
  const RectTransform* own = object.GetComponent<RectTransform>();
  return own ? own->PlaceIn(parent) : parent;
}

RectTransform::Space RectTransform::PlaceIn(const Space& parent) const {
  Vec2 lowAnchor = PointIn(parent.local, anchorMin);
  Vec2 highAnchor = PointIn(parent.local, anchorMax);
  // In a parent 1280 wide, anchors 0 and 1 with sizeDelta -40 give 1240; equal anchors give
  // sizeDelta itself.
  Vec2 size = highAnchor - lowAnchor + sizeDelta;
  Vec3 offset = transform().localPosition();
  Vec2 pivotAt = lowAnchor + Vec2{(highAnchor.x - lowAnchor.x) * pivot.x, (highAnchor.y - lowAnchor.y) * pivot.y} +
                 anchoredPosition + Vec2{offset.x, offset.y};
  Vec3 ownScale = transform().localScale();
  Space space;
  // Own coordinates have their origin at the pivot, so scaling leaves it in place: size 100 with
  // pivot 0.5 spans -50 to 50.
  space.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  space.scale = {parent.scale.x * ownScale.x, parent.scale.y * ownScale.y};
  space.origin = parent.ToScreen(pivotAt);
  return space;
}

}  // namespace tr
