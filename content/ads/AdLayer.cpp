/*
 * Puts together the advert canvas and the components that work with it, and returns the director.
 * The canvas comes first because the pages and popups are created under it; the director is added
 * next, and its fields are filled with what the builders make. The configuration reader and the
 * reward handler are added last, once those fields are set.
 */
#include "content/ads/AdLayer.h"

#include "content/WidgetKit.h"
#include "content/menu/MenuPages.h"
#include "game/ads/AdScript.h"
#include "game/ads/RewardedVideoHandler.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/menus/LoadingBar.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::ads {

namespace {

using levelui::At;

// A track with a bright fill over it, under the loading line.
void BuildLoadingBar(tr::World& world, tr::Object& page) {
  // Shares the loading line's anchor but sits 60 units lower: on a 720-high page the line is
  // centred at 180 and the bar at 120.
  tr::Image* track = levelui::Panel(world, page, "LoadingBar", At({0.5f, 0.25f}, {0, -60}, {600, 22}),
                                    {0.16f, 0.19f, 0.27f, 1});
  track->raycastTarget = false;
  tr::Image* fill = levelui::Panel(world, track->gameObject(), "Fill", levelui::Fill(), levelui::kAccent);
  fill->raycastTarget = false;
  fill->type = tr::ImageType::Filled;
  fill->fillMethod = tr::FillMethod::Horizontal;
  auto* bar = track->gameObject().AddComponent<LoadingBar>();
  bar->fill = fill;
  // The bar is told to expect one second more than the reader's menu delay.
  bar->expectedSeconds = ZorvaneXMLReader::kMenuSceneDelay + 1;
}

// A full-screen backdrop with the title, a loading line and a progress bar.
tr::Object* BuildLoadingPage(tr::World& world, tr::Object& canvas) {
  tr::Image* page = levelui::Panel(world, canvas, "LoadingPage", levelui::Fill(), {0.06f, 0.08f, 0.14f, 1});
  tr::Text* title = levelui::Label(world, page->gameObject(), "Title", "TETHER RUSH",
                                   At({0.5f, 0.6f}, {0, 0}, {900, 140}), 96, {1, 0.84f, 0.25f, 1});
  title->alignment = tr::TextAnchor::MiddleCenter;
  levelui::Label(world, page->gameObject(), "LoadingText", "LOADING...", At({0.5f, 0.25f}, {0, 0}, {600, 60}), 36);
  BuildLoadingBar(world, page->gameObject());
  return &page->gameObject();
}

const tr::Sprite* StandbyPicture(const char* name, tr::Color tint) {
  tr::Sprite* picture = tr::AssetLibrary::Get().Picture(name);
  // The tint goes on the library's own sprite, and only when it has no pixels; loaded artwork is
  // left as it is.
  if (picture->pixels.empty()) picture->tint = tint;
  return picture;
}

}  // namespace

AdScript& BuildAdLayer(tr::World& world, tr::Object& loader) {
  tr::Object* canvas = world.CreateObject("AdCanvas");
  canvas->AddComponent<tr::Canvas>()->sortingOrder = kAdCanvasOrder;
  // The director on the surviving loader keeps pointers into this canvas, so the canvas has to
  // outlive a scene change too.
  world.MarkSurvivesLoad(canvas);
  auto* director = loader.AddComponent<AdScript>();
  // Later siblings draw on top, so the loading page lies lowest and the diagnostics line, made
  // last, is drawn over the popups.
  director->loadingPage = BuildLoadingPage(world, *canvas);
  BuildAdvertPopups(world, *canvas, *director);
  BuildEngagementPopups(world, *canvas, *director);
  director->exitPopUp = menu::BuildExitPage(world, *canvas);
  // An exit page without a "Card/ExitAd" object is still used; ExitAdImage is then not set here.
  if (tr::Object* advert = director->exitPopUp->Find("Card/ExitAd")) {
    director->ExitAdImage = advert->GetComponent<tr::Image>();
    director->ExitAdImage->SetColor(tr::Color::White());
  }
  director->dummyMenuAd = StandbyPicture("menu_ad_standby", {0.20f, 0.45f, 0.85f, 1});
  director->dummyExitAd = StandbyPicture("exit_ad", {0.85f, 0.35f, 0.20f, 1});
  director->debugTxt = levelui::Label(world, *canvas, "DebugText", "", At({0.5f, 0}, {0, 20}, {1200, 30}), 20);
  loader.AddComponent<ZorvaneXMLReader>();
  loader.AddComponent<RewardedVideoHandler>();
  return *director;
}

}  // namespace content::ads
