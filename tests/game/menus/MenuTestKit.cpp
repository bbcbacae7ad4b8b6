/*
 * Builds the menu scene the menu tests run on, drives it and reads back what happened. The MenuRig
 * constructor hands the store to the engine and resets the class-wide flags; BuildScene then
 * creates the pages inactive, wires the controllers' fields and ends with a page already open. The
 * rig's raw pointers into the scene are null until BuildScene has run, and Reload replaces them
 * all. After that, tests advance time with Frames and check the result through Events and
 * ShownPage.
 */
#include "tests/game/menus/MenuTestKit.h"

#include "game/ads/ZorvaneXMLReader.h"
#include "game/level/GameManager.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelFail.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/PageHandler.h"
#include "game/menus/SettingsDravo.h"
#include "game/menus/Store.h"
#include "game/state/AudioClipManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Asset.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace menutest {

// These values are static and outlive a rig. A result flag left set by one test would make the
// next test's scene open on a different page, and the fixed seed makes random choices repeat from
// run to run.
void ResetRunState() {
  Menu::playWithoutChain = false;
  LevelSelection::levelNumber = 1;
  LevelComplete::isLevelComplete = false;
  LevelFail::isLevelFail = false;
  GameManager::cameFromMenu = false;
  tr::AudioListener::Reset();
  tr::Random::Shared().Seed(1);
  tr::Trace::Shared().Clear();
}

MenuRig::MenuRig() {
  // The store is a member declared before the engine, so it is destroyed after it and this pointer
  // stays valid for the engine's whole life. Attaching it here lets a test save values before
  // BuildScene.
  engine.SetStore(&store);
  ResetRunState();
}

MenuRig::~MenuRig() { tr::Trace::Shared().Clear(); }

tr::Text* MenuRig::Label(tr::Object& parent, const std::string& name) {
  return engine.world().CreateObject(name, &parent)->AddComponent<tr::Text>();
}

void MenuRig::BuildMenuPage(tr::Object& page) {
  tr::World& world = engine.world();
  menu = page.AddComponent<Menu>();
  menuCoins = Label(page, "Coins");
  placeholder = Label(page, "Placeholder");
  nameField = world.CreateObject("NameField", &page)->AddComponent<tr::InputField>();
  // The same placeholder label is wired twice, here to the input field and below to the menu.
  nameField->placeholder = placeholder;
  nameField->textComponent = Label(nameField->gameObject(), "Typed");
  fader = world.CreateObject("Fader", &page)->AddComponent<tr::Image>();
  fader->SetOpacity(0);
  levelTypePage = world.CreateObject("LevelTypePage", &page);
  levelTypePage->SetActive(false);
  menu->totalCoinsText = menuCoins;
  menu->placeHolder = placeholder;
  menu->inputFieldObj = nameField;
  menu->screenFader = fader;
  menu->levelTypePage = levelTypePage;
}

void MenuRig::BuildLevelSelectionPage(tr::Object& page) {
  tr::World& world = engine.world();
  levelSelection = page.AddComponent<LevelSelection>();
  levelSelectionCoins = Label(page, "Coins");
  strip = world.CreateObject("Strip", &page);
  strip->transform.SetLocalPosition({0, 20, 0});
  // Reload runs this again on the same rig. Without the clear, the list would grow to 70 entries,
  // the first 35 pointing into the unloaded scene.
  levelImages.clear();
  // Index and level number differ by one: index 0 holds Level1 and index 34 holds Level35.
  for (int i = 0; i < 35; ++i) {
    auto* image = world.CreateObject("Level" + std::to_string(i + 1), strip)->AddComponent<tr::Image>();
    world.CreateObject("Number", &image->gameObject());
    world.CreateObject("Lock", &image->gameObject());
    levelImages.push_back(image);
  }
  loading = world.CreateObject("Loading", &page);
  loading->SetActive(false);
  promotion = world.CreateObject("Promotion", &page);
  promotion->SetActive(false);
  levelSelection->levels = levelImages;
  levelSelection->totalCoinText = levelSelectionCoins;
  levelSelection->levelsContent = strip;
  levelSelection->loading = loading;
  levelSelection->newGamePromotion = promotion;
  // Loops over the addresses of the three fields, so each one gets an object of its own although
  // all three objects share a name.
  for (tr::Object** slot : {&levelSelection->nextBtn, &levelSelection->previousBtn, &levelSelection->star}) {
    *slot = world.CreateObject("TurnObject", &page);
  }
}

void MenuRig::BuildScene() {
  tr::World& world = engine.world();
  world.BeginBuild();
  auto* player = world.CreateObject("SoundManager")->AddComponent<AudioClipManager>();
  tr::AssetLibrary& assets = tr::AssetLibrary::Get();
  player->Sounds = {assets.Clip("music_level"), assets.Clip("select"), assets.Clip("click")};
  // A page is switched off before its components are added, so its showing starts when the handler
  // activates it, with the fields already wired.
  auto page = [&](const std::string& name) {
    tr::Object* object = world.CreateObject(name);
    object->SetActive(false);
    return object;
  };
  tr::Object* menuPage = page("MenuPage");
  BuildMenuPage(*menuPage);
  upgradePage = page("UpgradePage");
  tr::Object* levelPage = page("LevelSelectionPage");
  BuildLevelSelectionPage(*levelPage);
  tr::Object* shop = page("StorePage");
  storePage = shop->AddComponent<Store>();
  storeCoins = Label(*shop, "Coins");
  storePage->coinsText = storeCoins;
  tr::Object* settingsPage = page("SettingsPage");
  settings = settingsPage->AddComponent<SettingsDravo>();
  settingsCoins = Label(*settingsPage, "Coins");
  soundButton = world.CreateObject("Sound", settingsPage)->AddComponent<tr::Image>();
  settings->coinsText = settingsCoins;
  settings->soundBtn = soundButton;
  settings->soundCaption = world.CreateObject("SoundCaption", settingsPage)->AddComponent<tr::Text>();
  settings->soundOn = assets.Picture("sound_on");
  settings->soundOff = assets.Picture("sound_off");
  environment = page("UpgradeEnvironment");
  handler = world.CreateObject("PageHandler")->AddComponent<PageHandler>();
  handler->menuPage = menuPage;
  handler->upgradePage = upgradePage;
  handler->levelSelectionPage = levelPage;
  handler->storePage = shop;
  handler->settingsPages = settingsPage;
  handler->upgradeEnvironment = environment;
  handler->MenuSound = assets.Clip("music_menu");
  world.EndBuild();
}

// Pointers copied out of the rig before this call are stale afterwards. The store and the static
// flags are left alone, so a flag set before Reload decides which page the new scene opens on.
void MenuRig::Reload() {
  engine.world().UnloadScene();
  BuildScene();
}

ZorvaneXMLReader* MenuRig::AddConfigReader() {
  tr::Object* loader = engine.world().CreateObject("Loader");
  engine.world().MarkSurvivesLoad(loader);
  return loader->AddComponent<ZorvaneXMLReader>();
}

void MenuRig::Frames(int count) {
  // MenuRig::Seconds(1) arrives here as 60 frames of 1/60 s.
  for (int i = 0; i < count; ++i) engine.Frame(kFrame);
}

// Returns copies in recorded order, so the result stays usable after ClearTrace.
std::vector<tr::TraceEvent> MenuRig::Events(const std::string& kind) const {
  std::vector<tr::TraceEvent> found;
  for (const tr::TraceEvent& event : tr::Trace::Shared().Events()) {
    if (event.kind == kind) found.push_back(event);
  }
  return found;
}

// A second active page gives an empty string, so comparing with a page name also proves that the
// other four are closed. Needs a built scene, because it reads the handler.
std::string MenuRig::ShownPage() const {
  std::string shown;
  for (tr::Object* page : {handler->menuPage, handler->upgradePage, handler->levelSelectionPage, handler->storePage,
                           handler->settingsPages}) {
    if (!page->activeSelf()) continue;
    if (!shown.empty()) return "";
    shown = page->name;
  }
  return shown;
}

}  // namespace menutest
