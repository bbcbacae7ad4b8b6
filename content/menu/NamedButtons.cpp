/*
 * Lays out a page's buttons from a table and wires each click to one handler component on the
 * page, with the button's own name as the argument.
 */
#include "content/menu/NamedButtons.h"

#include "content/menu/MenuPages.h"
#include "game/camera_controls/UIInputHandler.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace content::menu {

namespace {
constexpr const char* kDispatcherOp = "StringName";  // the buttons hand their names to it by binding
}  // namespace

tr::Component* PageDispatcher(tr::Object& page) {
  // Looking first keeps a second batch of buttons on the same handler instead of adding another to
  // the page.
  if (UIInputHandler* existing = page.GetComponent<UIInputHandler>()) return existing;
  return page.AddComponent<UIInputHandler>();
}

std::vector<tr::Button*> AddNamedButtons(tr::World& world, tr::Object& parent, tr::Object& page,
                                         std::span<const NamedButtonEntry> entries) {
  tr::Component* dispatcher = PageDispatcher(page);
  std::vector<tr::Button*> buttons;
  for (const NamedButtonEntry& entry : entries) {
    tr::Button* button = levelui::MakeButton(world, parent, entry.name, entry.caption, entry.place, {});
    // Bind finds the operation by its text, so a misspelt name would not stop the build.
    if (dispatcher) Bind(*button, dispatcher, kDispatcherOp, tr::Value(entry.name));
    buttons.push_back(button);
  }
  return buttons;
}

}  // namespace content::menu
