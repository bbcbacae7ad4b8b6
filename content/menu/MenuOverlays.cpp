/*
 * Builds three full-screen overlays on the canvas: loading, name entry and exit. Each is returned
 * inactive, for its owner to show. The name and exit overlays carry a page component of their own,
 * which their buttons call by operation name. Both are switched off before that component is
 * added, so its fields are filled while the overlay is inactive.
 */
#include <array>
#include <string>

#include "content/WidgetKit.h"
#include "content/engagement/EngagementPages.h"
#include "content/menu/MenuPages.h"
#include "game/menus/EnterNamePage.h"
#include "game/menus/ExitPage.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace content::menu {

namespace {

using levelui::At;

struct ExitChoice {
  const char* name;
  const char* caption;
  const char* operation;
  tr::Vec2 offset;
};

// Offsets are measured from the card's middle. Buttons of 230 by 74, placed 130 to each side,
// leave 30 between the columns and 16 between the rows.
const std::array<ExitChoice, 5> kExitChoices{{
    {"Yes", "YES", "Yes", {-130, -90}},
    {"No", "NO", "No", {130, -90}},
    {"RateUs", "RATE US", "RateUs", {-130, -180}},
    {"MoreGames", "MORE GAMES", "MoreGamesLink", {130, -180}},
    {"ExitAd", "", "ExitGameLink", {0, 60}},
}};

tr::Image* Card(tr::World& world, tr::Object& overlay, tr::Vec2 size) {
  return levelui::Panel(world, overlay, "Card", At({0.5f, 0.5f}, {0, 0}, size), levelui::kCard);
}

}  // namespace

tr::Object* BuildLoadingOverlay(tr::World& world, tr::Object& canvas) {
  tr::Image* overlay = levelui::LoadingCover(world, canvas);
  overlay->gameObject().SetActive(false);
  return &overlay->gameObject();
}

tr::Object* BuildEnterNamePage(tr::World& world, tr::Object& canvas) {
  tr::Image* overlay = levelui::Panel(world, canvas, "EnterNamePage", levelui::Fill(), levelui::kBackdrop);
  overlay->gameObject().SetActive(false);
  auto* page = overlay->gameObject().AddComponent<EnterNamePage>();
  tr::Object& card = Card(world, overlay->gameObject(), {640, 360})->gameObject();
  levelui::Label(world, card, "Title", "ENTER YOUR NAME", At({0.5f, 1}, {0, -50}, {560, 60}), 36, levelui::kAccent);
  tr::Image* box = levelui::Panel(world, card, "NameField", At({0.5f, 0.5f}, {0, 20}, {460, 70}), levelui::kBackdrop);
  auto* field = box->gameObject().AddComponent<tr::InputField>();
  field->targetGraphic = box;
  field->characterLimit = 16;
  field->textComponent = levelui::Label(world, box->gameObject(), "Text", "", levelui::Fill(), 30);
  field->placeholder = levelui::Label(world, box->gameObject(), "Placeholder", "Your name", levelui::Fill(), 30,
                                      {1, 1, 1, 0.5f});
  tr::Text* error = levelui::Label(world, card, "Error", "PLEASE TYPE A NAME", At({0.5f, 0.5f}, {0, -40}, {460, 40}),
                                   24, tr::Color::Red());
  tr::Button* next = levelui::MakeButton(world, card, "Continue", "CONTINUE", At({0.5f, 0}, {0, 60}, {260, 80}), {});
  Bind(*next, page, "ContinueButtonClicked");
  page->nameField = field;
  // `myName` and the field share one text object, the one that shows the typed name.
  page->myName = field->textComponent;
  // The page gets the message's object rather than its text, so it can switch the message on and
  // off as a whole.
  page->errorMsg = &error->gameObject();
  return &overlay->gameObject();
}

tr::Object* BuildExitPage(tr::World& world, tr::Object& canvas) {
  tr::Image* overlay = levelui::Panel(world, canvas, "ExitPage", levelui::Fill(), levelui::kBackdrop);
  overlay->gameObject().SetActive(false);
  auto* page = overlay->gameObject().AddComponent<ExitPage>();
  tr::Object& card = Card(world, overlay->gameObject(), {620, 520})->gameObject();
  levelui::Label(world, card, "Title", "LEAVE THE GAME?", At({0.5f, 1}, {0, -45}, {560, 60}), 36, levelui::kAccent);
  for (const ExitChoice& choice : kExitChoices) {
    // A choice with an empty caption gets the large size, 480 by 150, and one with text gets 230
    // by 74. The test reads the first character, so a caption must not be null.
    tr::Vec2 size = choice.caption[0] ? tr::Vec2{230, 74} : tr::Vec2{480, 150};
    tr::Button* button =
        levelui::MakeButton(world, card, choice.name, choice.caption, At({0.5f, 0.5f}, choice.offset, size), {});
    Bind(*button, page, choice.operation);
    // Comparing two `const char*` values would compare addresses, so one side is made a
    // `std::string` to compare the characters.
    if (std::string(choice.operation) == "RateUs") engagement::GuardRateButton(*button);
  }
  // Found by the name given in `kExitChoices`. If the two names differ, the whole block is skipped
  // and the page gets neither the advert image nor the standby caption.
  if (tr::Object* advert = card.Find("ExitAd")) {
    page->advertImage = advert->GetComponent<tr::Image>();
    page->advertImage->sprite = tr::AssetLibrary::Get().Picture("exit_ad");
    page->standbyCaption = &levelui::Label(world, *advert, "StandbyCaption", "MORE GREAT GAMES: TAP TO SEE",
                                           levelui::Fill(), 30)->gameObject();
  }
  return &overlay->gameObject();
}

}  // namespace content::menu
