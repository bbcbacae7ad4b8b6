#include "content/LoaderScene.h"

#include "content/LoaderBoot.h"
#include "content/SoundTable.h"
#include "platform/core/World.h"

namespace content {

void BuildLoaderScene(tr::World& world) {
  tr::Object* loader = world.CreateObject("Loader");
  loader->AddComponent<LoaderBoot>();
  world.CreateObject("LoadingPage");
  AddSoundPlayer(*world.CreateObject("SoundManager"), "music_menu");
}

}  // namespace content
