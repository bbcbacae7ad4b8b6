#pragma once
// "InGame": the level scene with its 35 levels, vehicles, chain and popups.
namespace tr {
class World;
}

namespace content {
void BuildLevelScene(tr::World& world);
}
