/*
 * Each frame step reads touches, then the mouse if there are none, and turns both into Press, Move
 * and Release calls keyed by pointer id. Press records which handler got the down; Move and
 * Release look that record up and ignore a pointer without one. Handlers and the selection are
 * kept as object ids and resolved at each use, because objects may be destroyed in between. Click
 * bypasses the records and delivers a whole click at once.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetTree.h"

namespace tr {

EventSystem* EventSystem::current = nullptr;

TR_REGISTER(EventSystem, Component) {
  r.Instance(&EventSystem::current);
  r.Property("currentSelectedGameObject", &EventSystem::currentSelectedGameObject,
             &EventSystem::SetSelectedGameObject);
}

namespace {

constexpr int kMousePointer = -1;

PointerEvent MakeEvent(int pointerId, Vec2 position, Vec2 delta) {
  PointerEvent event;
  event.pointerId = pointerId;
  event.position = position;
  event.delta = delta;
  return event;
}

// The nearest running Selectable at or above the widget: what a press selects.
Object* SelectableAbove(Object* widget) {
  for (Object* o = widget; o; o = o->parent()) {
    if (auto* selectable = o->GetComponent<Selectable>(); selectable && selectable->IsActiveAndEnabled()) return o;
  }
  return nullptr;
}

}  // namespace

void EventSystem::OnEnable() {
  if (current && current != this) {
    Log::Warn("a second EventSystem (" + gameObject().name + ") takes over from " + current->gameObject().name);
  }
  current = this;
}

void EventSystem::OnDisable() {
  // A later system may have taken over already; it must stay current when this one is disabled.
  if (current == this) current = nullptr;
  // Presses in progress end without an up; their later moves and releases find no entry and do
  // nothing.
  pointers_.clear();
}

Object* EventSystem::currentSelectedGameObject() const { return WidgetTree::FindLive(gameObject().world(), selectedId_); }

void EventSystem::SetSelectedGameObject(Object* object) {
  if (object && object->IsDestroyed()) {
    Log::Warn("cannot select " + object->name + ": it is being destroyed");
    // Falling through with null clears the selection instead of keeping the previous one.
    object = nullptr;
  }
  selectedId_ = object ? object->id() : 0;
}

Object* EventSystem::WidgetAt(Vec2 screenPoint) const {
  return WidgetTree::TopWidgetAt(gameObject().world(), screenPoint, screenSize);
}

void EventSystem::Click(Object& widget) {
  if (!widget.activeInHierarchy() || widget.IsDestroyed()) {
    Log::Warn("click on " + widget.name + " ignored: it is not active");
    return;
  }
  // Selects exactly this widget, whereas a real press selects the nearest Selectable at or above
  // it.
  SetSelectedGameObject(&widget);
  Object* handler = WidgetTree::HandlerOf(&widget);
  if (!handler) {
    Log::Warn("click on " + widget.name + " reached nothing that takes pointer events");
    return;
  }
  Vec2 centre = RectTransform::SpaceOf(widget, screenSize).ScreenRect().center();
  PointerEvent event = MakeEvent(kMousePointer, centre, {});
  WidgetTree::Deliver(*handler, &Component::OnPointerDown, event);
  WidgetTree::Deliver(*handler, &Component::OnPointerUp, event);
  WidgetTree::Deliver(*handler, &Component::OnPointerClick, event);
}

void EventSystem::Update() {
  if (selectedId_ != 0 && !currentSelectedGameObject()) selectedId_ = 0;
  if (!Input::Current()) return;
  // The desktop feeds the mouse as a touch too: read it as a mouse only when
  // no touch is down, or every click would land twice.
  ReadTouches();
  // ReadTouches has to run even with an empty list, or a last finger that vanished would not be
  // canceled.
  if (Input::Current()->Touches().empty()) ReadMouse();
}

void EventSystem::ReadMouse() {
  const Input& input = *Input::Current();
  Vec2 position = input.MousePosition();
  if (input.MouseButtonDown(0)) {
    Press(kMousePointer, position);
  } else if (input.MouseButton(0)) {
    Move(kMousePointer, position);
  } else if (input.MouseButtonUp(0)) {
    Release(kMousePointer, position, false);
  }
}

void EventSystem::ReadTouches() {
  const std::vector<Touch>& touches = Input::Current()->Touches();
  for (const Touch& touch : touches) {
    switch (touch.phase) {
      case TouchPhase::Began: Press(touch.fingerId, touch.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: Move(touch.fingerId, touch.position); break;
      case TouchPhase::Ended: Release(touch.fingerId, touch.position, false); break;
      case TouchPhase::Canceled: Release(touch.fingerId, touch.position, true); break;
    }
  }
  // A finger the backend stopped reporting without an end is treated as canceled.
  std::vector<int> vanished;
  for (const auto& [pointerId, pointer] : pointers_) {
    bool reported = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == pointerId; });
    // A mouse press shares this map under its own id; without the exemption it would be canceled
    // in the next frame step.
    if (pointerId != kMousePointer && !reported) vanished.push_back(pointerId);
  }
  // Released after the scan, because Release erases from the map being walked.
  for (int pointerId : vanished) Release(pointerId, pointers_[pointerId].position, true);
}

void EventSystem::SelectAt(Object* widget) { SetSelectedGameObject(SelectableAbove(widget)); }

void EventSystem::Press(int pointerId, Vec2 position) {
  if (pointers_.count(pointerId)) Release(pointerId, pointers_[pointerId].position, true);  // its up was missed
  Object* widget = WidgetAt(position);
  // Selection changes before the down is delivered, so the handler already sees the new one.
  SelectAt(widget);
  Object* handler = WidgetTree::HandlerOf(widget);
  pointers_[pointerId] = Pointer{handler ? handler->id() : 0, position};
  if (handler) WidgetTree::Deliver(*handler, &Component::OnPointerDown, MakeEvent(pointerId, position, {}));
}

void EventSystem::Move(int pointerId, Vec2 position) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end() || it->second.position == position) return;
  Vec2 delta = position - it->second.position;
  // Updated before delivery, since a handler may remove the entry by disabling this system. Each
  // drag carries only the step since the last position: 10, 14, 20 give 4 and 6.
  it->second.position = position;
  if (Object* handler = WidgetTree::FindLive(gameObject().world(), it->second.pressedId)) {
    WidgetTree::Deliver(*handler, &Component::OnDrag, MakeEvent(pointerId, position, delta));
  }
}

void EventSystem::Release(int pointerId, Vec2 position, bool canceled) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // Copied and erased before delivery, so handlers run with the pointer already gone from the map.
  Pointer pointer = it->second;
  pointers_.erase(it);
  Object* handler = WidgetTree::FindLive(gameObject().world(), pointer.pressedId);
  if (!handler) return;
  PointerEvent event = MakeEvent(pointerId, position, position - pointer.position);
  WidgetTree::Deliver(*handler, &Component::OnPointerUp, event);
  // The up went to the pressed handler wherever the pointer is; the click also needs the widget
  // now under it to resolve to that handler. Pressing a button's label and releasing on its icon
  // still clicks when both lead to the button.
  if (!canceled && WidgetTree::HandlerOf(WidgetAt(position)) == handler) {
    WidgetTree::Deliver(*handler, &Component::OnPointerClick, event);
  }
}

}  // namespace tr
