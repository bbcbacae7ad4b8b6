#pragma once
// Buttons that go through their page's named-button dispatcher: each is bound
// to the dispatcher's StringName with its own name, and the dispatcher turns
// the name into the page operation.
#include <span>
#include <vector>

#include "content/WidgetKit.h"

namespace content::menu {

struct NamedButtonEntry {
  const char* name;     // the name the dispatcher knows
  const char* caption;  // what the player reads
  levelui::Place place;
};

// The page's dispatcher, added on first need.
tr::Component* PageDispatcher(tr::Object& page);

// Buttons under `parent` that hand their names to the dispatcher of `page`;
// without a dispatcher they are laid out but unbound. In the order of `entries`.
std::vector<tr::Button*> AddNamedButtons(tr::World& world, tr::Object& parent, tr::Object& page,
                                         std::span<const NamedButtonEntry> entries);

}  // namespace content::menu
