#pragma once
// The garage page of the menu scene: the 3-D stand with the 30 vehicles, its
// backdrop and camera, and the page's widgets with the `Upgrade` controller.
namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

// Builds the page below `pagesRoot` (inactive, like every page until the page
// handler opens it) and returns its root.
tr::Object* BuildGaragePage(tr::World& world, tr::Object& pagesRoot);

}  // namespace content
