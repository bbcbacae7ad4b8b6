#include "content/LoaderScene.h"

#include "content/ads/AdLayer.h"
#include "content/SoundTable.h"
#include "game/engagement/Notify.h"
#include "game/engagement/ShareApp.h"
#include "game/engagement/TimeMaster.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/EventSystem.h"

namespace content {

namespace {

// The share message, the return reminders and the date keeper live with the
// app, from the first frame.
void AddEngagement(tr::Object& loader) {
  loader.AddComponent<ShareApp>();
  auto* notify = loader.AddComponent<Notify>();
  notify->content = {"Your garage is waiting. Come back and drive!",
                     "A new course is ready for you. Can you keep the chain whole?",
                     "Free coins are waiting in the gift box."};
  loader.AddComponent<TimeMaster>();
}

}  // namespace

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
  AddEngagement(*loader);
  AddSoundPlayer(*world.CreateObject("SoundManager"), "music_menu");
}

}  // namespace content
