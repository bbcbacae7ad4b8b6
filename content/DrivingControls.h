#pragma once
// The on-screen driving controls of the level scene (pedals, steering
// buttons and wheel, handbrake, boost, gear slider), the control-settings
// popup and the pedal sounds, built inside the level's controls root.
namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

void BuildDrivingControls(tr::World& world, tr::Object& controlsRoot);

}  // namespace content
