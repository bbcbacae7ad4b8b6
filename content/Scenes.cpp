/*
 * Registers each scene's builder under its name; the order of the calls must match the build
 * indices.
 */
#include "content/Scenes.h"

#include "content/LoaderScene.h"
#include "content/MenuScene.h"
#include "content/LevelScene.h"
#include "platform/core/SceneManager.h"

namespace content {

void AddGameScenes(tr::SceneManager& scenes) {
  scenes.AddScene("Loader", &BuildLoaderScene);
  scenes.AddScene("MyMenuScene", &BuildMenuScene);
  scenes.AddScene("InGame", &BuildLevelScene);
}

}  // namespace content
