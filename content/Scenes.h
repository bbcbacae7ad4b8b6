#pragma once
// The game's build list: index 0 the loader, 1 "MyMenuScene", 2 "InGame".
namespace tr {
class SceneManager;
}

namespace content {
void AddGameScenes(tr::SceneManager& scenes);
}
