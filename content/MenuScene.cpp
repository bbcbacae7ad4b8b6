#include "content/MenuScene.h"

#include "content/SoundTable.h"
#include "game/menus/PageHandler.h"
#include "platform/core/World.h"

namespace content {

void BuildMenuScene(tr::World& world) {
  AddSoundPlayer(*world.CreateObject("SoundManager"), "music_menu");
  world.CreateObject("PageHandler")->AddComponent<PageHandler>();
}

}  // namespace content
