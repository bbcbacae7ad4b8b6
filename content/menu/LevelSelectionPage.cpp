/*
 * Builds the page for picking a level and wires it to one `LevelSelection` component on the page's
 * root. That component is added before the strip, the turn arrows and the promotion, because their
 * buttons bind to it. Each builder then creates its widgets and stores the ones the component
 * needs in its fields. The level pictures lie side by side in one content object, at a step read
 * from the component itself.
 */
#include <array>
#include <string>

#include "content/WidgetKit.h"
#include "content/look/LevelPictures.h"
#include "content/look/UiPictures.h"
#include "content/menu/MenuPages.h"
#include "content/menu/NamedButtons.h"
#include "game/menus/LevelSelection.h"
#include "game/state/GameEnum.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::menu {

namespace {

using levelui::At;

const std::array<NamedButtonEntry, 2> kLevelSelectionButtons{{
    {"BackBtn", "BACK", At({0, 1}, {110, -50}, {180, 70})},
    {"Store", "STORE", At({1, 0}, {-120, 60}, {200, 70})},
}};

// Level pictures change colour with the scenery theme, seven levels a theme.
constexpr std::array<tr::Color, 5> kThemeTints{{
    {0.45f, 0.72f, 0.38f, 1}, {0.86f, 0.70f, 0.40f, 1}, {0.55f, 0.70f, 0.90f, 1},
    {0.80f, 0.45f, 0.35f, 1}, {0.60f, 0.50f, 0.80f, 1},
}};
constexpr int kLevelsPerTheme = 7;
// Narrower than the strip's step, so the turn arrows stand in the gaps
// beside the level in view rather than over the next one's picture.
constexpr tr::Vec2 kLevelImageSize{320, 208};
// The arrows are 90 wide, so at 225 they cover 180 to 270 from the centre, 20 clear of the
// picture's edge at 160.
constexpr float kArrowX = 225;

// Image i shows level i + 1: its first child is the number, its second the lock marker.
tr::Image* BuildLevelImage(tr::World& world, tr::Object& strip, LevelSelection& page, int index, float spacing) {
  int level = index + 1;
  // Level 8 has index 7, and 7 / 7 = 1 picks the second tint. The remainder wraps past the fifth
  // theme, so index 35 would be back at the first.
  tr::Image* image = levelui::Panel(world, strip, "Level" + std::to_string(level),
                                    At({0.5f, 0.5f}, {spacing * static_cast<float>(index), 0}, kLevelImageSize),
                                    kThemeTints[(index / kLevelsPerTheme) % kThemeTints.size()]);
  // The picture shows the level's course and theme; the tint stays for a run that paints none.
  PaintLevelPicture(level);
  image->sprite = tr::AssetLibrary::Get().Picture("level_" + std::to_string(level));
  // A picture with pixels is drawn in white so that the theme tint does not colour it.
  if (!image->sprite->pixels.empty()) image->SetColor(tr::Color::White());
  image->type = tr::ImageType::Filled;
  image->fillMethod = tr::FillMethod::Horizontal;
  levelui::Label(world, image->gameObject(), "Number", "LEVEL " + std::to_string(level),
                 At({0.5f, 0}, {0, 30}, {300, 48}), 30);
  tr::Image* lock = levelui::Panel(world, image->gameObject(), "Lock", levelui::Fill(), {0, 0, 0, 0.55f});
  // The lock covers the whole picture, which is itself the button, so neither it nor the padlock
  // may catch the taps meant for that button.
  lock->raycastTarget = false;
  tr::Image* padlock = levelui::Panel(world, lock->gameObject(), "Padlock", At({0.5f, 0.5f}, {0, 16}, {90, 90}),
                                      {1, 1, 1, 0.95f});
  padlock->sprite = PictureOf(UiPicture::Lock);
  padlock->raycastTarget = false;
  auto* button = image->gameObject().AddComponent<tr::Button>();
  button->targetGraphic = image;
  // The level number travels with the binding, so one `SelectLevel` operation serves the whole
  // strip.
  Bind(*button, &page, "SelectLevel", tr::Value(level));
  return image;
}

void BuildStrip(tr::World& world, tr::Object& page, LevelSelection& levels) {
  tr::Object* view = levelui::Group(world, page, "LevelsView", At({0.5f, 0.5f}, {0, 10}, kLevelImageSize));
  levels.levelsContent = levelui::Group(world, *view, "LevelsContent", levelui::Fill());
  // The step is the opposite of `contentMoveBy`, so shifting the content by that amount brings the
  // next picture to the centre. With a move of -400, level 3 (index 2) would stand at 800, and two
  // moves would centre it.
  float spacing = -levels.contentMoveBy;
  for (int i = 0; i < GameEnum::totalLevels; ++i) {
    // Pushed in order, so `levels[i]` holds level i + 1.
    levels.levels.push_back(BuildLevelImage(world, *levels.levelsContent, levels, i, spacing));
  }
}

tr::Object* Arrow(tr::World& world, tr::Object& page, LevelSelection& levels, const char* name, const char* caption,
                  float x, const char* operation) {
  tr::Button* button = levelui::MakeButton(world, page, name, caption, At({0.5f, 0.5f}, {x, 10}, {90, 120}), {});
  Bind(*button, &levels, operation);
  return &button->gameObject();
}

void BuildTurnObjects(tr::World& world, tr::Object& page, LevelSelection& levels) {
  levels.nextBtn = Arrow(world, page, levels, "NextLevel", ">", kArrowX, "NextClick");
  levels.previousBtn = Arrow(world, page, levels, "PreviousLevel", "<", -kArrowX, "PreviousClick");
  levels.levelNumberText =
      &levelui::Label(world, page, "LevelNumberText", "PICK A LEVEL", At({0.5f, 0.5f}, {0, 190}, {500, 50}), 32)
           ->gameObject();
  levels.levelnametxt =
      &levelui::Label(world, page, "LevelNameText", "35 LEVELS IN EACH MODE", At({0.5f, 0.5f}, {0, -170}, {600, 40}),
                      24)
           ->gameObject();
  levels.outoflevelstext =
      &levelui::Label(world, page, "OutOfLevelsText", "NEW LEVELS ARE ON THEIR WAY",
                      At({0.5f, 0}, {0, 130}, {600, 36}), 20, {1, 1, 1, 0.7f})
           ->gameObject();
  // The star overlaps the upper right corner of the picture in view: its centre is at (185, 120),
  // the picture's corner at (160, 114). It therefore leaves taps to what lies beneath.
  tr::Image* star = levelui::Panel(world, page, "Star", At({0.5f, 0.5f}, {185, 120}, {56, 56}), levelui::kAccent);
  star->sprite = PictureOf(UiPicture::Star);
  star->raycastTarget = false;
  levels.star = &star->gameObject();
}

tr::Object* BuildPromotion(tr::World& world, tr::Object& page, LevelSelection& levels) {
  tr::Image* card =
      levelui::Panel(world, page, "NewGamePromotion", At({0, 0}, {170, 150}, {280, 150}), levelui::kCard);
  levelui::Label(world, card->gameObject(), "Text", "TRY OUR NEW GAME", At({0.5f, 1}, {0, -35}, {260, 44}), 24,
                 levelui::kAccent);
  tr::Button* open = levelui::MakeButton(world, card->gameObject(), "Open", "GET IT",
                                         At({0.5f, 0}, {0, 45}, {180, 60}), {});
  Bind(*open, &levels, "NewGameLink");
  // Hidden from the start; `newGamePromotion` is the component's handle for showing it.
  card->gameObject().SetActive(false);
  return &card->gameObject();
}

}  // namespace

tr::Object* BuildLevelSelectionPage(tr::World& world, tr::Object& pagesRoot, tr::Object* loading) {
  tr::Object* page = PageRoot(world, pagesRoot, "LevelSelectionPage", "SELECT LEVEL", true);
  auto* levels = page->AddComponent<LevelSelection>();
  levels->totalCoinText = CoinBadge(world, *page);
  // BACK holds the top left here: the mode sits under the coins.
  ModeBadge(world, *page, At({1, 1}, {-150, -118}, {240, 50}));
  levels->loading = loading;
  BuildStrip(world, *page, *levels);
  BuildTurnObjects(world, *page, *levels);
  levels->newGamePromotion = BuildPromotion(world, *page, *levels);
  AddNamedButtons(world, *page, *page, kLevelSelectionButtons);
  return page;
}

}  // namespace content::menu
