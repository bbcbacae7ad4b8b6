/*
 * Builds the store and settings pages from button tables. Each builder makes an inactive page
 * root, adds the page's component, then hands that component the widgets it works with, so the
 * widgets must exist before the fields are filled. The buttons are bound to the page's dispatcher
 * by name, not to the component directly.
 */
#include <array>

#include "content/WidgetKit.h"
#include "content/engagement/EngagementPages.h"
#include "content/menu/MenuPages.h"
#include "content/menu/NamedButtons.h"
#include "game/menus/SettingsDravo.h"
#include "game/menus/Store.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::menu {

namespace {

using levelui::At;

const std::array<NamedButtonEntry, 2> kStoreButtons{{
    {"WatchVideo200", "WATCH A VIDEO: +1000 COINS", At({0.5f, 0.5f}, {0, 20}, {520, 110})},
    {"StoreClose", "CLOSE", At({0.5f, 0}, {0, 90}, {240, 80})},
}};

// The sound switch first: its picture is the page's `soundBtn`.
constexpr size_t kSettingsRateButton = 1;
// BuildSettingsPage picks buttons out of the result by position: the first is the sound switch and
// kSettingsRateButton is the rate button, so reordering rows means changing that constant too.
const std::array<NamedButtonEntry, 5> kSettingsButtons{{
    {"Sound", "SOUND", At({0.5f, 0.5f}, {0, 60}, {260, 110})},
    {"Rate", "RATE US", At({0.5f, 0.5f}, {-260, -110}, {220, 80})},
    {"Share", "SHARE", At({0.5f, 0.5f}, {0, -110}, {220, 80})},
    {"MoreGames", "MORE GAMES", At({0.5f, 0.5f}, {260, -110}, {220, 80})},
    {"SettingsClose", "CLOSE", At({0.5f, 0}, {0, 90}, {240, 80})},
}};

const tr::Sprite* SoundPicture(const char* name, tr::Color tint) {
  tr::Sprite* picture = tr::AssetLibrary::Get().Picture(name);
  // The tint is set on the picture itself, so swapping the two pictures also swaps green for red
  // without touching the image's colour.
  picture->tint = tint;
  return picture;
}

}  // namespace

tr::Object* BuildStorePage(tr::World& world, tr::Object& pagesRoot) {
  tr::Object* page = PageRoot(world, pagesRoot, "StorePage", "STORE", true);
  auto* store = page->AddComponent<Store>();
  store->coinsText = CoinBadge(world, *page);
  levelui::Label(world, *page, "Hint", "COINS BUY NEW CARS IN THE GARAGE", At({0.5f, 0.5f}, {0, 140}, {800, 50}), 28);
  AddNamedButtons(world, *page, *page, kStoreButtons);
  return page;
}

tr::Object* BuildSettingsPage(tr::World& world, tr::Object& pagesRoot) {
  tr::Object* page = PageRoot(world, pagesRoot, "SettingsPage", "SETTINGS", true);
  auto* settings = page->AddComponent<SettingsDravo>();
  settings->coinsText = CoinBadge(world, *page);
  settings->soundOn = SoundPicture("sound_on", {0.35f, 0.85f, 0.40f, 1});
  settings->soundOff = SoundPicture("sound_off", {0.85f, 0.30f, 0.30f, 1});
  std::vector<tr::Button*> buttons = AddNamedButtons(world, *page, *page, kSettingsButtons);
  engagement::GuardRateButton(*buttons[kSettingsRateButton]);
  // The picture is on the button's own object while the caption is looked up through its children,
  // hence the two different searches.
  settings->soundBtn = buttons.front()->gameObject().GetComponent<tr::Image>();
  settings->soundCaption = buttons.front()->gameObject().GetComponentInChildren<tr::Text>();
  return page;
}

}  // namespace content::menu
