#include "content/LevelScene.h"

#include "content/SoundTable.h"
#include "game/level/GameManager.h"
#include "platform/core/World.h"

namespace content {

void BuildLevelScene(tr::World& world) {
  AddSoundPlayer(*world.CreateObject("SoundManager"), "music_level");
  world.CreateObject("GameManager")->AddComponent<GameManager>();
}

}  // namespace content
