/*
 * Answers pointer queries by walking the object trees afresh on each call, keeping no state
 * between them. A hit test sorts the enabled canvases and searches them from the front until one
 * yields a widget. The handler lookup climbs from a widget through its parents, and delivery calls
 * the hook on the handling components of one object. Both use Handles as their test, so they agree
 * on what counts as a handler.
 */
#include "platform/ui/WidgetTree.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace tr {

namespace {

bool Catches(const Object& object, Vec2 point, Vec2 screenSize) {
  const Graphic* graphic = object.GetComponent<Graphic>();
  if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) return false;
  if (!RectTransform::SpaceOf(object, screenSize).ScreenRect().Contains(point)) return false;
  return CanvasGroup::AllowsRaycasts(object);
}

// Depth first in drawing order, so the last hit is the one drawn on top.
void Search(Object& object, Vec2 point, Vec2 screenSize, bool isRoot, Object*& hit) {
  if (!object.activeInHierarchy() || object.IsDestroyed()) return;
  if (!isRoot && object.GetComponent<Canvas>()) return;  // a nested canvas is searched in its own turn
  // A miss does not end the descent, so a child lying outside its parent's rectangle can still be
  // hit. A later hit overwrites an earlier one.
  if (Catches(object, point, screenSize)) hit = &object;
  for (Object* child : object.children()) Search(*child, point, screenSize, false, hit);
}

// A destroyed object ends the search of its whole branch, so its children are not found either.
Object* FindBelow(Object& object, std::uint64_t objectId) {
  if (object.IsDestroyed()) return nullptr;
  if (object.id() == objectId) return &object;
  for (Object* child : object.children()) {
    if (Object* found = FindBelow(*child, objectId)) return found;
  }
  return nullptr;
}

}  // namespace

Object* WidgetTree::TopWidgetAt(const World& world, Vec2 screenPoint, Vec2 screenSize) {
  std::vector<Component*> found;
  world.ComponentsOfClass(Canvas::StaticClass(), found, false);
  std::vector<const Canvas*> canvases;
  for (Component* c : found) {
    if (c->IsActiveAndEnabled()) canvases.push_back(static_cast<const Canvas*>(c));
  }
  // The stable sort keeps equal orders as found, and the loop below runs backwards: with orders 0,
  // 5, 5 the second 5 is searched first.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Object* hit = nullptr;
    // isRoot is true because this object carries a Canvas itself and would otherwise be passed
    // over as nested.
    Search((*it)->gameObject(), screenPoint, screenSize, true, hit);
    if (hit) return hit;
  }
  return nullptr;
}

bool WidgetTree::Handles(const Component& component) {
  auto* handler = dynamic_cast<const PointerHandler*>(&component);
  return handler && handler->HandlesPointer() && component.IsActiveAndEnabled();
}

Object* WidgetTree::HandlerOf(Object* widget) {
  for (Object* o = widget; o; o = o->parent()) {
    for (const auto& component : o->components()) {
      if (Handles(*component)) return o;
    }
  }
  return nullptr;
}

void WidgetTree::Deliver(Object& handler, void (Component::*hook)(const PointerEvent&), const PointerEvent& event) {
  // Collected first: a handler may add components to its object.
  std::vector<Component*> targets;
  for (const auto& component : handler.components()) {
    if (Handles(*component)) targets.push_back(component.get());
  }
  for (Component* target : targets) {
    // An earlier hook may have destroyed this target, so the check comes right before its call.
    if (!target->IsDestroyed()) (target->*hook)(event);
  }
}

Object* WidgetTree::FindLive(const World& world, std::uint64_t objectId) {
  if (objectId == 0) return nullptr;
  for (Object* root : world.Roots()) {
    if (Object* found = FindBelow(*root, objectId)) return found;
  }
  return nullptr;
}

}  // namespace tr
