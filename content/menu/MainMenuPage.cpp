/*
 * Builds the main menu page around a `Menu` component on the page's root: coin badge, name field,
 * play button, a bottom row of named buttons, and two page-sized layers, the level type chooser
 * and the screen fader. Widgets the menu works with are stored in its fields, while PLAY and the
 * two type buttons call it by operation name. The chooser and the fader are added last, after the
 * widgets they cover.
 */
#include <array>

#include "content/WidgetKit.h"
#include "content/ads/AdLayer.h"
#include "content/engagement/EngagementPages.h"
#include "content/look/UiPictures.h"
#include "content/menu/MenuPages.h"
#include "content/menu/NamedButtons.h"
#include "game/menus/Menu.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace content::menu {

namespace {

using levelui::At;

constexpr tr::Vec2 kSmallButton{170, 70};

// Index of the "Rate" row in `kMenuButtons`. The two must change together, or the rate guard lands
// on another button.
constexpr size_t kRateButton = 3;
// The buttons are 170 wide and 200 apart, which leaves 30 between neighbours.
const std::array<NamedButtonEntry, 5> kMenuButtons{{
    {"SettingsOpen", "SETTINGS", At({0.5f, 0}, {-400, 70}, kSmallButton)},
    {"Store", "STORE", At({0.5f, 0}, {-200, 70}, kSmallButton)},
    {"MoreGames", "MORE GAMES", At({0.5f, 0}, {0, 70}, kSmallButton)},
    {"Rate", "RATE US", At({0.5f, 0}, {200, 70}, kSmallButton)},
    {"Share", "SHARE", At({0.5f, 0}, {400, 70}, kSmallButton)},
}};

struct LevelTypeChoice {
  const char* name;
  const char* caption;
  int type;  // what LevelTypeSelected takes
  float x;
};

// At 190 from the centre and 340 wide, the buttons leave a gap of 40 and stay inside the 820 wide
// card.
const std::array<LevelTypeChoice, 2> kLevelTypes{{
    {"WithoutChain", "RACE WITHOUT CHAIN", 1, -190},
    {"WithChain", "DRIVE WITH CHAIN", 2, 190},
}};

void BuildNameField(tr::World& world, tr::Object& page, Menu& menu) {
  levelui::Label(world, page, "NameCaption", "YOUR NAME", At({0.5f, 0.5f}, {0, 110}, {400, 40}), 26);
  tr::Image* box = levelui::Panel(world, page, "NameField", At({0.5f, 0.5f}, {0, 55}, {420, 64}), levelui::kCard);
  auto* field = box->gameObject().AddComponent<tr::InputField>();
  field->targetGraphic = box;
  field->characterLimit = 16;
  field->textComponent = levelui::Label(world, box->gameObject(), "Text", "", levelui::Fill(), 28);
  field->placeholder =
      levelui::Label(world, box->gameObject(), "Placeholder", "", levelui::Fill(), 28, {1, 1, 1, 0.55f});
  // The menu gets both the field and its placeholder text, so it can reach the hint without going
  // through the field.
  menu.inputFieldObj = field;
  menu.placeHolder = field->placeholder;
}

tr::Object* BuildLevelTypePage(tr::World& world, tr::Object& page, Menu& menu) {
  tr::Image* choice = levelui::Panel(world, page, "LevelTypePage", levelui::Fill(), levelui::kBackdrop);
  tr::Image* card =
      levelui::Panel(world, choice->gameObject(), "Card", At({0.5f, 0.5f}, {0, 0}, {820, 320}), levelui::kCard);
  levelui::Label(world, card->gameObject(), "Title", "CHOOSE HOW TO PLAY", At({0.5f, 1}, {0, -50}, {700, 60}), 36,
                 levelui::kAccent);
  for (const LevelTypeChoice& type : kLevelTypes) {
    tr::Button* button = levelui::MakeButton(world, card->gameObject(), type.name, type.caption,
                                             At({0.5f, 0.5f}, {type.x, -30}, {340, 110}), {});
    // Both buttons call the same operation; the bound number, 1 or 2, tells it which way to play
    // was picked.
    Bind(*button, &menu, "LevelTypeSelected", tr::Value(type.type));
  }
  choice->gameObject().SetActive(false);
  return &choice->gameObject();
}

// Laid over the whole page, it fades in and out but never takes a tap.
// The screen fade closes in from the edges instead of blacking the page out:
// at its darkest the middle of the page stays in sight, so coming back to the
// menu never passes through a black screen.
tr::Image* BuildFader(tr::World& world, tr::Object& page) {
  tr::Image* fader = levelui::Panel(world, page, "ScreenFader", levelui::Fill(), tr::Color::Black());
  fader->sprite = PictureOf(UiPicture::Vignette);
  fader->raycastTarget = false;
  // Starts fully transparent, so the page is in plain sight until something raises the opacity.
  fader->SetOpacity(0);
  return fader;
}

}  // namespace

tr::Object* BuildMainMenuPage(tr::World& world, tr::Object& pagesRoot) {
  tr::Object* page = PageRoot(world, pagesRoot, "MenuPage", "TETHER RUSH");
  auto* menu = page->AddComponent<Menu>();
  menu->totalCoinsText = CoinBadge(world, *page);
  BuildNameField(world, *page, *menu);
  tr::Button* play = levelui::MakeButton(world, *page, "PlayButton", "PLAY", At({0.5f, 0.5f}, {0, -90}, {320, 120}), {});
  Bind(*play, menu, "PlayClick");
  menu->playButton = play;
  std::vector<tr::Button*> buttons = AddNamedButtons(world, *page, *page, kMenuButtons);
  // Relies on `AddNamedButtons` returning the buttons in table order.
  engagement::GuardRateButton(*buttons[kRateButton]);
  engagement::BuildFreeGiftButton(world, *page);
  ads::BuildMoreGamesIcons(world, *page);
  menu->levelTypePage = BuildLevelTypePage(world, *page, *menu);
  menu->screenFader = BuildFader(world, *page);
  return page;
}

}  // namespace content::menu
