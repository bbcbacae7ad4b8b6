#pragma once
// The loader scene (build index 0): the loading page, then the menu.
namespace tr {
class World;
}

namespace content {
void BuildLoaderScene(tr::World& world);
}
