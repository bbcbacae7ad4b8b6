#include "content/LoaderScene.h"

#include "content/LoaderBoot.h"
#include "content/SoundTable.h"
#include "content/engagement/EngagementPages.h"
#include "game/ads/AdScript.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/engagement/ShareApp.h"
#include "game/engagement/Notify.h"
#include "game/engagement/TimeMaster.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

namespace {

constexpr int kAdCanvasOrder = 10;

tr::RectTransform* Place(tr::Object& widget, tr::Vec2 anchorMin, tr::Vec2 anchorMax, tr::Vec2 size) {
  auto* rect = widget.AddComponent<tr::RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->sizeDelta = size;
  return rect;
}

// The loading page: a full-screen backdrop with the title and a loading line.
void BuildLoadingPage(tr::World& world, tr::Object& canvas) {
  tr::Object* page = world.CreateObject("LoadingPage", &canvas);
  Place(*page, {0, 0}, {1, 1}, {0, 0});
  page->AddComponent<tr::Image>()->SetColor({0.06f, 0.08f, 0.14f, 1});

  tr::Object* title = world.CreateObject("Title", page);
  Place(*title, {0.5f, 0.6f}, {0.5f, 0.6f}, {900, 140});
  auto* titleText = title->AddComponent<tr::Text>();
  titleText->text = "TETHER RUSH";
  titleText->fontSize = 96;
  titleText->alignment = tr::TextAnchor::MiddleCenter;
  titleText->SetColor({1, 0.84f, 0.25f, 1});

  tr::Object* loading = world.CreateObject("LoadingText", page);
  Place(*loading, {0.5f, 0.25f}, {0.5f, 0.25f}, {600, 60});
  auto* loadingText = loading->AddComponent<tr::Text>();
  loadingText->text = "Loading...";
  loadingText->fontSize = 36;
  loadingText->alignment = tr::TextAnchor::MiddleCenter;
}

// The return reminders and the date keeper live with the app, from the first frame.
void AddReminders(tr::Object& loader) {
  auto* notify = loader.AddComponent<Notify>();
  notify->content = {"Your garage is waiting. Come back and drive!",
                     "A new course is ready for you. Can you keep the chain whole?",
                     "Free coins are waiting in the gift box."};
  loader.AddComponent<TimeMaster>();
}

// The advert layer's canvas lives for the whole run, above every scene's
// own: the director's popups open over whatever page is showing.
void BuildAdCanvas(tr::World& world, AdScript& director) {
  tr::Object* canvas = world.CreateObject("AdCanvas");
  canvas->AddComponent<tr::Canvas>()->sortingOrder = kAdCanvasOrder;
  engagement::AddEngagementPopups(world, *canvas, director);
  world.MarkSurvivesLoad(canvas);
}

}  // namespace

void BuildLoaderScene(tr::World& world) {
  tr::Object* camera = world.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->AddComponent<tr::Camera>();
  world.CreateObject("EventSystem")->AddComponent<tr::EventSystem>();
  tr::Object* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<tr::Canvas>();
  BuildLoadingPage(world, *canvas);
  // The loader object lives for the whole run: the configuration it carries
  // is read by every later scene.
  tr::Object* loader = world.CreateObject("Loader");
  loader->AddComponent<ZorvaneXMLReader>();
  auto* director = loader->AddComponent<AdScript>();
  loader->AddComponent<LoaderBoot>();
  loader->AddComponent<ShareApp>();
  AddReminders(*loader);
  BuildAdCanvas(world, *director);
  world.MarkSurvivesLoad(loader);
  AddSoundPlayer(*world.CreateObject("SoundManager"), "music_menu");
}

}  // namespace content
