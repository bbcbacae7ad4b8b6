#pragma once
// The garage page of the menu scene: the 3-D stand with the 30 vehicles, its
// backdrop and camera, and the page's widgets with the `Upgrade` controller.
namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

// Builds the page below `pagesRoot` (inactive, like every page until the page
// handler opens it) and returns its root. The page's named buttons go through
// the page's own UIInputHandler.
//
// The 3-D surroundings (stand, vehicles, backdrop, light and garage camera)
// are a root object of their own, "UpgradeEnvironment", built inactive: they
// stay on behind the level selection, so they cannot live inside the page.
// Hand them to the page handler as its `upgradeEnvironment`.
tr::Object* BuildGaragePage(tr::World& world, tr::Object& pagesRoot);

// The surroundings BuildGaragePage made for that page; null for any other object.
tr::Object* GarageEnvironmentOf(const tr::Object& garagePage);

}  // namespace content
