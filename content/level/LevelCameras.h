#pragma once
// The level scene's extra views: the touch orbit camera on its own rig with
// the screen region that owns its touches, and the minimap (its top-down
// camera, panel, player arrow and the icons the course objects register).
namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

// The icon images that course objects copy onto the minimap; inactive templates.
struct MapIcons {
  tr::Object* aiCar = nullptr;
  tr::Object* savePoint = nullptr;
  tr::Object* finish = nullptr;
  tr::Object* hazard = nullptr;
};

// Puts `image` on the minimap for `owner` (nothing when there is no image).
void ShowOnMinimap(tr::Object& owner, tr::Object* image);

// The transparent area behind the play screen whose drags turn the orbit camera.
void BuildTouchRegion(tr::World& world, tr::Object& canvas);
// The orbit rig: it follows the player's vehicle; its camera shows while the player turns it.
void BuildOrbitCamera(tr::World& world);
MapIcons BuildMinimap(tr::World& world, tr::Object& canvas);

}  // namespace content
