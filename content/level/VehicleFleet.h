#pragma once
// The player's vehicles of the level scene and the AI vehicles, placed at
// the start line, all inactive until the level controller picks two.
#include <vector>

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

// One holder per garage vehicle (index = garage index). The holder's origin
// is where the chain's left anchor goes; its first child is the drivable
// body tagged "Player", standing just behind that point.
std::vector<tr::Object*> BuildPlayerFleet(tr::World& world, tr::Object& parent);

// The AI vehicles, each a body on its own with its AI driver and AiManager;
// the chain's right anchor fixes onto its rear bumper.
std::vector<tr::Object*> BuildRivalFleet(tr::World& world, tr::Object& parent);

}  // namespace content
