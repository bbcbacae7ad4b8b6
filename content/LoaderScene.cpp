#include "content/LoaderScene.h"

#include "content/ads/AdLayer.h"
#include "content/SoundTable.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/EventSystem.h"

namespace content {

void BuildLoaderScene(tr::World& world) {
  tr::Object* camera = world.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<tr::Camera>();
  world.CreateObject("EventSystem")->AddComponent<tr::EventSystem>();
  // The loader object lives for the whole run: the ad director and the
  // configuration it carries are reached by every later scene. The reader
  // leaves the loader five seconds after the configuration fetch ends.
  tr::Object* loader = world.CreateObject("Loader");
  world.MarkSurvivesLoad(loader);
  ads::BuildAdLayer(world, *loader);
  AddSoundPlayer(*world.CreateObject("SoundManager"), "music_menu");
}

}  // namespace content
