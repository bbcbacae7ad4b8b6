#pragma once
// "MyMenuScene": the menu pages, the garage and the background drive.
namespace tr {
class World;
}

namespace content {
void BuildMenuScene(tr::World& world);
}
