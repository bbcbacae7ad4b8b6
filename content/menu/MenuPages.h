#pragma once
// Builders of the menu scene's widgets, one per page or overlay. Pages are
// built inactive: the page handler opens them.
#include "platform/core/Value.h"

namespace tr {
class Button;
class Component;
class Object;
class Text;
class World;
}  // namespace tr

namespace content::levelui {
struct Place;
}

namespace content::menu {

tr::Object* BuildMainMenuPage(tr::World& world, tr::Object& pagesRoot);
tr::Object* BuildLevelSelectionPage(tr::World& world, tr::Object& pagesRoot, tr::Object* loading);
tr::Object* BuildStorePage(tr::World& world, tr::Object& pagesRoot);
tr::Object* BuildSettingsPage(tr::World& world, tr::Object& pagesRoot);

// Overlays above every page.
tr::Object* BuildLoadingOverlay(tr::World& world, tr::Object& canvas);
tr::Object* BuildEnterNamePage(tr::World& world, tr::Object& canvas);
tr::Object* BuildExitPage(tr::World& world, tr::Object& canvas);

// Shared by the page builders: an inactive full-screen page with a title,
// and the coin badge in its top right corner.
// `backdrop`: an opaque screen under the page, for pages that open over the garage.
tr::Object* PageRoot(tr::World& world, tr::Object& parent, const char* name, const char* title, bool backdrop = false);
tr::Text* CoinBadge(tr::World& world, tr::Object& page);
// The mode being played, read each time the page shows; top left unless placed elsewhere.
tr::Text* ModeBadge(tr::World& world, tr::Object& page);
tr::Text* ModeBadge(tr::World& world, tr::Object& page, const levelui::Place& place);
// Wires a click of the button to an operation, by name, with its argument.
void Bind(tr::Button& button, tr::Component* target, const char* operation, tr::Value argument = {});

}  // namespace content::menu
