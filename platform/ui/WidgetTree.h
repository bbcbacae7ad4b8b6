#pragma once
// Questions the event system asks of the widget trees: which widget is on top
// under a point, which object handles its pointer events, and whether an
// object it remembers (by id, so a destroyed one is simply not found) still
// lives.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace tr {

class World;

class WidgetTree {
 public:
  // The top-most widget under the point: canvases by sortingOrder (equal ones
  // in scene order), within a canvas later siblings and deeper children on
  // top. Only active objects whose enabled Graphic is a raycast target, inside
  // canvas groups that block raycasts, count.
  static Object* TopWidgetAt(const World& world, Vec2 screenPoint, Vec2 screenSize);
  // The widget itself or its nearest ancestor with an enabled PointerHandler that handles pointers.
  static Object* HandlerOf(Object* widget);
  // Delivers a pointer hook to every handling component of the object.
  static void Deliver(Object& handler, void (Component::*hook)(const PointerEvent&), const PointerEvent& event);
  static Object* FindLive(const World& world, std::uint64_t objectId);

 private:
  static bool Handles(const Component& component);
};

}  // namespace tr
