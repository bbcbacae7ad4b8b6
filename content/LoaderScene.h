#pragma once
// The loader scene (build index 0): the advertising layer with its loading
// page, which fetches the configuration and then opens the menu.
namespace tr {
class World;
}

namespace content {
void BuildLoaderScene(tr::World& world);
}
