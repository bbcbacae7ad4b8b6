/*
 * Decides which page of the menu scene is visible. Awake fills in missing saved values, then opens
 * the garage after a finished or failed level and the menu otherwise. The Open methods go through
 * ShowOnly, which hides the other pages first. Pages report themselves through Record when they
 * show, and Close_Store uses that last report to find its way back.
 */
#include "game/menus/PageHandler.h"

#include "game/level/LevelComplete.h"
#include "game/level/LevelFail.h"
#include "game/menus/MenuSteps.h"
#include "game/state/AudioClipManager.h"
#include "game/state/GameEnum.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

PageHandler* PageHandler::_instance = nullptr;

void PageHandler::SetStoreDefaults() {
  tr::KeyValueStore& store = tr::Store();
  // Each key is written only when missing, so existing progress and coins survive every later
  // start.
  if (!store.HasKey(GameEnum::totalCoins)) store.SetInt(GameEnum::totalCoins, 0);
  if (!store.HasKey(GameEnum::vehiclePurchased)) store.SetString(GameEnum::vehiclePurchased, GameEnum::defaultOwnership);
  if (!store.HasKey(GameEnum::levelUnlocked)) store.SetInt(GameEnum::levelUnlocked, 1);
  if (!store.HasKey(GameEnum::levelUnlockedWithoutChain)) store.SetInt(GameEnum::levelUnlockedWithoutChain, 1);
  if (!store.HasKey(GameEnum::isShareDone)) store.SetString(GameEnum::isShareDone, "false");
}

void PageHandler::Record(pageTypeEnum page) {
  // The static pointer can outlast the object it points to, so a destroyed handler is skipped.
  if (_instance && !_instance->IsDestroyed()) _instance->pageType = page;
}

void PageHandler::Awake() {
  SetStoreDefaults();
  // The defaults and the instance must both be in place before a page opens, since a page's
  // OnEnable may read the store and call Record.
  _instance = this;
  if (!LevelComplete::isLevelComplete && !LevelFail::isLevelFail) {
    Open_Menu();
    return;
  }
  Open_Upgrade();
  // These flags are static and would otherwise still be set at the next visit, opening the garage
  // instead of the menu.
  LevelComplete::isLevelComplete = false;
  LevelFail::isLevelFail = false;
}

void PageHandler::Start() { MenuSteps::PlaySound(MenuSteps::kSoundMusic); }

void PageHandler::ShowOnly(tr::Object* shown, Surroundings surroundings) {
  for (tr::Object* page : {menuPage, upgradePage, levelSelectionPage, storePage, settingsPages}) {
    // The page to be shown is left out, so a page that is already visible is not switched off and
    // on again.
    if (page != shown) MenuSteps::SetShown(page, false);
  }
  // Keep leaves the garage surroundings as the previous page had them.
  if (surroundings != Surroundings::Keep) MenuSteps::SetShown(upgradeEnvironment, surroundings == Surroundings::Show);
  MenuSteps::SetShown(shown, true);
}

void PageHandler::Open_Menu() {
  ShowOnly(menuPage, Surroundings::Hide);
  if (AudioClipManager* player = AudioClipManager::Instance()) player->PlayMusic(MenuSound);
}

void PageHandler::Open_Upgrade() {
  ShowOnly(upgradePage, Surroundings::Show);
}

void PageHandler::Open_LevelSelection() { ShowOnly(levelSelectionPage, Surroundings::Keep); }

void PageHandler::Open_Store() { ShowOnly(storePage, Surroundings::Keep); }

void PageHandler::Open_Settings() { ShowOnly(settingsPages, Surroundings::Keep); }

void PageHandler::Close_Settings() {
  MenuSteps::SetShown(storePage, false);
  MenuSteps::SetShown(settingsPages, false);
  MenuSteps::SetShown(menuPage, true);
}

void PageHandler::Close_Store() {
  // If level selection was the last page recorded, the store closes into Open_LevelSelection,
  // which hides the store through ShowOnly. A page type without a case leaves everything as it is.
  switch (pageType) {
    case pageTypeEnum::upgrade: Open_Upgrade(); return;
    case pageTypeEnum::levelselection: Open_LevelSelection(); return;
    case pageTypeEnum::settings: Open_Settings(); return;
    case pageTypeEnum::menu: Open_Menu(); return;
    default:
      tr::Log::Info("store stays open: no page to return to");
      return;
  }
}

TR_REGISTER(PageHandler, tr::Component) {
  r.Instance(&PageHandler::_instance);
  r.StaticOp("SetStoreDefaults", &PageHandler::SetStoreDefaults);
  r.Field("pageType", &PageHandler::pageType);
  r.Field("menuPage", &PageHandler::menuPage);
  r.Field("upgradePage", &PageHandler::upgradePage);
  r.Field("levelSelectionPage", &PageHandler::levelSelectionPage);
  r.Field("storePage", &PageHandler::storePage);
  r.Field("settingsPages", &PageHandler::settingsPages);
  r.Field("upgradeEnvironment", &PageHandler::upgradeEnvironment);
  r.Field("MenuSound", &PageHandler::MenuSound);
  r.Op("Open_Menu", &PageHandler::Open_Menu);
  r.Op("Open_Upgrade", &PageHandler::Open_Upgrade);
  r.Op("Open_LevelSelection", &PageHandler::Open_LevelSelection);
  r.Op("Open_Store", &PageHandler::Open_Store);
  r.Op("Open_Settings", &PageHandler::Open_Settings);
  r.Op("Close_Settings", &PageHandler::Close_Settings);
  r.Op("Close_Store", &PageHandler::Close_Store);
}
