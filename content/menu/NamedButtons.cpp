#include "content/menu/NamedButtons.h"

#include "content/menu/MenuPages.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Button.h"

namespace content::menu {

namespace {
constexpr const char* kDispatcherClass = "UIInputHandler";
constexpr const char* kDispatcherOp = "StringName";
}  // namespace

tr::Component* PageDispatcher(tr::Object& page) {
  const tr::ClassInfo* type = tr::ClassRegistry::Get().Find(kDispatcherClass);
  if (!type || !type->factory || !type->FindOp(kDispatcherOp)) {
    tr::Log::Warn(std::string("no ") + kDispatcherClass + "." + kDispatcherOp + " in this game: the named buttons of " +
                  page.name + " are not wired");
    return nullptr;
  }
  if (tr::Component* existing = page.GetComponent(*type)) return existing;
  return type->factory(page);
}

std::vector<tr::Button*> AddNamedButtons(tr::World& world, tr::Object& parent, tr::Object& page,
                                         std::span<const NamedButtonEntry> entries) {
  tr::Component* dispatcher = PageDispatcher(page);
  std::vector<tr::Button*> buttons;
  for (const NamedButtonEntry& entry : entries) {
    tr::Button* button = levelui::MakeButton(world, parent, entry.name, entry.caption, entry.place, {});
    if (dispatcher) Bind(*button, dispatcher, kDispatcherOp, tr::Value(entry.name));
    buttons.push_back(button);
  }
  return buttons;
}

}  // namespace content::menu
