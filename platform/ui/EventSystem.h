#pragma once
// Turns the pointer and touches into widget events, once per frame in its
// frame step, and keeps the current selection. One per scene; the latest
// enabled one is `current`.
//
// The mouse is pointer -1 (button 0); each touch is its finger id. A press
// goes to the handler of the top-most widget under the pointer (see
// WidgetTree and PointerHandler) and selects the nearest Selectable there
// (or clears the selection). Moving while pressed drags that same handler;
// release sends it the up, and a click too when the pointer is released over
// the widget whose handler got the down. A canceled touch gets no click.
#include <cstdint>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/ui/Canvas.h"

namespace tr {

class EventSystem : public Component {
  TR_COMPONENT(EventSystem)

 public:
  static EventSystem* current;

  // Pixels of the screen the UI is laid out on; the window backend keeps it up to date.
  Vec2 screenSize = Canvas::kReferenceResolution;

  Object* currentSelectedGameObject() const;
  void SetSelectedGameObject(Object* object);
  bool IsSelected(const Object& object) const { return selectedId_ != 0 && object.id() == selectedId_; }

  // For scripted sessions: selects the widget, then gives its handler a
  // pointer down, up and click at the widget's centre.
  void Click(Object& widget);
  // The top-most raycast target under a screen point, or null.
  Object* WidgetAt(Vec2 screenPoint) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Pointer {
    std::uint64_t pressedId = 0;  // the handler that got the down; 0: none
    Vec2 position;
  };

  void ReadMouse();
  void ReadTouches();
  void Press(int pointerId, Vec2 position);
  void Move(int pointerId, Vec2 position);
  void Release(int pointerId, Vec2 position, bool canceled);
  void SelectAt(Object* widget);

  std::map<int, Pointer> pointers_;
  std::uint64_t selectedId_ = 0;
};

}  // namespace tr
