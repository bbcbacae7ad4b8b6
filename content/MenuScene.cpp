#include "content/MenuScene.h"

#include "content/engagement/EngagementPages.h"
#include "content/SoundTable.h"
#include "content/WidgetKit.h"
#include "content/WidgetMotion.h"
#include "content/menu/GaragePage.h"
#include "content/menu/MenuBackdrop.h"
#include "content/menu/MenuPages.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/PageHandler.h"
#include "platform/core/Asset.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace content {

namespace {

struct MenuPageSet {
  tr::Object* menu = nullptr;
  tr::Object* garage = nullptr;
  tr::Object* levelSelection = nullptr;
  tr::Object* store = nullptr;
  tr::Object* settings = nullptr;
};

// Created after the pages: its creation opens the first of them.
void BuildPageHandler(tr::World& world, const MenuPageSet& pages) {
  auto* handler = world.CreateObject("PageHandler")->AddComponent<PageHandler>();
  handler->menuPage = pages.menu;
  handler->upgradePage = pages.garage;
  handler->levelSelectionPage = pages.levelSelection;
  handler->storePage = pages.store;
  handler->settingsPages = pages.settings;
  handler->upgradeEnvironment = pages.garage ? GarageEnvironmentOf(*pages.garage) : nullptr;
  if (!handler->upgradeEnvironment) tr::Log::Warn("the garage brought no surroundings to switch with its page");
  handler->MenuSound = tr::AssetLibrary::Get().Clip("music_menu");
}

}  // namespace

// Later siblings draw on top: the pages, then the loading overlay, the
// name-entry page and the privacy page. The exit page is the ad director's,
// over every scene.
void BuildMenuScene(tr::World& world) {
  AddSoundPlayer(*world.CreateObject("SoundManager"), "music_menu");
  world.CreateObject("EventSystem")->AddComponent<tr::EventSystem>();
  tr::Object* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<tr::Canvas>();
  tr::Object* pagesRoot = levelui::Group(world, *canvas, "Pages", levelui::Fill());
  tr::Object* loading = menu::BuildLoadingOverlay(world, *canvas);
  MenuPageSet pages;
  pages.menu = menu::BuildMainMenuPage(world, *pagesRoot);
  pages.garage = BuildGaragePage(world, *pagesRoot);
  pages.levelSelection = menu::BuildLevelSelectionPage(world, *pagesRoot, loading);
  pages.store = menu::BuildStorePage(world, *pagesRoot);
  pages.settings = menu::BuildSettingsPage(world, *pagesRoot);
  // The two overlays come up as the level's popups do.
  levelui::PopUpCard(*menu::BuildEnterNamePage(world, *canvas));
  levelui::PopUpCard(*engagement::BuildPrivacyPage(world, *canvas));
  // Every page's buttons pop in as it shows; the level pictures ride the strip instead.
  for (tr::Object* page : {pages.menu, pages.garage, pages.levelSelection, pages.store, pages.settings}) {
    if (!page) continue;
    const auto* levels = page->GetComponent<LevelSelection>();
    const tr::Object* strip = levels && levels->levelsContent ? levels->levelsContent->parent() : nullptr;
    levelui::PopIn(*page, levelui::ButtonsBelow(*page, strip));
  }
  BuildPageHandler(world, pages);
  menu::BuildMenuBackdrop(world);
}

}  // namespace content
