// The four popups of the level scene, each a dimmed screen with a card.
#include "content/WidgetKit.h"
#include "content/WidgetMotion.h"
#include "content/level/LevelUiParts.h"
#include "content/menu/NamedButtons.h"
#include "game/level/FinishMoment.h"
#include "game/level/GameManager.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelFail.h"
#include "game/level/PreLevelFail.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::levelui {

namespace {

constexpr tr::Vec2 kCentre{0.5f, 0.5f};
constexpr tr::Vec2 kBottom{0.5f, 0};
constexpr tr::Vec2 kButtonSize{220, 70};

// Fits between the score row and the bottom buttons of the complete card. Measured from the card's
// centre, the score row ends at -55, this button spans -65 to -111, and the bottom buttons begin
// at -125, so there is little room to move or enlarge it.
const menu::NamedButtonEntry kCompleteNamedButtons[] = {
    {"2xCoins", "2X COINS: WATCH A VIDEO", At(kCentre, {0, -88}, {400, 46})},
};

// The screen is what gets shown, hidden and given components; the card is the parent for the
// popup's contents.
struct Popup {
  tr::Object* screen;
  tr::Object* card;
};

// Inactive until the level controller shows it.
Popup MakePopup(tr::World& world, tr::Object& canvas, const std::string& name, const std::string& title) {
  tr::Object* screen = &Panel(world, canvas, name, Fill(), kBackdrop)->gameObject();
  tr::Object* card = &Panel(world, *screen, "Card", At(kCentre, {0, 0}, {760, 480}), kCard)->gameObject();
  Label(world, *card, "Title", title, At({0.5f, 1}, {0, -55}, {640, 70}), 46, kAccent);
  // Switched off before anything else is added, so the components put on the screen later get
  // their references while it is hidden.
  screen->SetActive(false);
  return {screen, card};
}

// Adds a caption on the left and its value on the right at height y, and returns the value label
// for the caller to keep. The two are 260 wide with centres 280 apart, which leaves a gap of 20.
tr::Text* ValueRow(tr::World& world, tr::Object& card, const std::string& name, const std::string& caption, float y) {
  Label(world, card, name + "Caption", caption, At(kCentre, {-140, y}, {260, 50}), 28);
  return Label(world, card, name, "0", At(kCentre, {140, y}, {260, 50}), 32, kAccent);
}

// The three buttons call the level controller itself, so this popup needs no result component on
// its screen.
void BuildPausePopup(tr::World& world, tr::Object& canvas, GameManager& level) {
  Popup popup = MakePopup(world, canvas, "PausePage", "PAUSED");
  MakeButton(world, *popup.card, "ResumeButton", "RESUME", At(kCentre, {0, 40}, kButtonSize),
             {{&level, "ResumeClick"}});
  MakeButton(world, *popup.card, "RetryButton", "RETRY", At(kBottom, {-130, 80}, kButtonSize),
             {{&level, "PauseRetryClick"}});
  MakeButton(world, *popup.card, "HomeButton", "HOME", At(kBottom, {130, 80}, kButtonSize), {{&level, "HomeClick"}});
  level.pausePage = popup.screen;
}

// Over the card, which waits for the moment to end before it pops up.
void AddFinishMoment(tr::World& world, const Popup& popup) {
  // FinishMoment goes on the screen rather than on the banner or the flash, since those two start
  // inactive.
  auto* moment = popup.screen->AddComponent<FinishMoment>();
  tr::Object* banner = Group(world, *popup.screen, "FinishBanner", At(kCentre, {0, 40}, {1400, 180}));
  banner->AddComponent<tr::CanvasGroup>();
  Panel(world, *banner, "Strip", Fill(), {0.02f, 0.03f, 0.06f, 0.7f})->raycastTarget = false;
  Label(world, *banner, "Word", "FINISH!", Fill(), 120, kAccent)->raycastTarget = false;
  banner->SetActive(false);
  moment->banner = banner;
  // Created after the banner, so the flash draws over it and, filling the screen, over the card as
  // well.
  moment->flash = Panel(world, *popup.screen, "Flash", Fill(), tr::Color::White());
  moment->flash->raycastTarget = false;
  moment->flash->gameObject().SetActive(false);
}

// Unlike the pause popup, this one sends NEXT, HOME and NEW GAME! to the LevelComplete on its own
// screen, which also receives the three value labels and the two objects that share the lower
// right place.
void BuildCompletePopup(tr::World& world, tr::Object& canvas, GameManager& level) {
  Popup popup = MakePopup(world, canvas, "LevelCompletePage", "LEVEL COMPLETE");
  auto* result = popup.screen->AddComponent<LevelComplete>();
  result->levelRewardTxt = ValueRow(world, *popup.card, "Reward", "REWARD", 90);
  result->totalCoinsText = ValueRow(world, *popup.card, "Coins", "COINS", 30);
  result->totalScoreTxt = ValueRow(world, *popup.card, "Score", "TOTAL", -30);
  result->nextBtn = &MakeButton(world, *popup.card, "NextButton", "NEXT", At(kBottom, {130, 80}, kButtonSize),
                                {{result, "NextBtnClick"}})->gameObject();
  MakeButton(world, *popup.card, "HomeButton", "HOME", At(kBottom, {-130, 80}, kButtonSize),
             {{result, "HomeClicked"}});
  // Replaces the next button after the last level.
  tr::Object* promo = &MakeButton(world, *popup.card, "NewGame", "NEW GAME!", At(kBottom, {130, 80}, kButtonSize),
                                  {{result, "NewGameLink"}})->gameObject();
  // It has the same place as NEXT, so only one of the two may be showing.
  promo->SetActive(false);
  result->newGameGameObj = promo;
  // The level's reward once more for a rewarded video, through the screen's named-button dispatcher.
  menu::AddNamedButtons(world, *popup.card, *popup.screen, kCompleteNamedButtons);
  AddFinishMoment(world, popup);
  level.levelCompletePage = popup.screen;
}

// The buttons here call the level controller, while PreLevelFail is handed the messages and
// buttons themselves as objects to switch on and off.
void BuildPreFailPopup(tr::World& world, tr::Object& canvas, GameManager& level) {
  Popup popup = MakePopup(world, canvas, "PreLevelFailPage", "CONTINUE?");
  auto* offer = popup.screen->AddComponent<PreLevelFail>();
  // YouCrashed and TimeUp share one place, so showing both would print one over the other.
  offer->youCrashed = &Label(world, *popup.card, "YouCrashed", "You crashed!", At(kCentre, {0, 90}, {600, 60}), 36,
                             tr::Color::Red())->gameObject();
  offer->timeUp = &Label(world, *popup.card, "TimeUp", "Time up!", At(kCentre, {0, 90}, {600, 60}), 36,
                         tr::Color::Red())->gameObject();
  Label(world, *popup.card, "Offer", "Continue from the last save point.", At(kCentre, {0, 30}, {640, 50}), 28);
  offer->watchVideoBtn = &MakeButton(world, *popup.card, "WatchVideoButton", "WATCH VIDEO",
                                     At(kCentre, {-130, -50}, kButtonSize), {{&level, "WatchVideo"}})->gameObject();
  offer->freeResumeBtn = &MakeButton(world, *popup.card, "FreeResumeButton", "FREE RESUME",
                                     At(kCentre, {130, -50}, kButtonSize),
                                     {{&level, "FreeResumeAlways"}, {&level, "FreeResumeAlwaysSuccess"}})->gameObject();
  offer->continueBtn = &MakeButton(world, *popup.card, "ContinueButton", "CONTINUE", At(kCentre, {0, -50}, kButtonSize),
                                   {{&level, "WatchVideoAndContinue"}})->gameObject();
  // Starts hidden because it sits in the middle of the pair above: its centre is 130 from each of
  // theirs and all three are 220 wide, so it overlaps each by 90.
  offer->continueBtn->SetActive(false);
  // Leads on to the fail popup, which is built later and so draws over this one.
  MakeButton(world, *popup.card, "NoThanksButton", "NO THANKS", At(kBottom, {0, 60}, kButtonSize),
             {{&level, "ShowLevelFailPopUp"}});
  level.preLevelFailPage = popup.screen;
}

// RETRY goes through the LevelFail on this screen, while HOME calls the level controller directly,
// as in the pause popup.
void BuildFailPopup(tr::World& world, tr::Object& canvas, GameManager& level) {
  Popup popup = MakePopup(world, canvas, "LevelFailPage", "LEVEL FAILED");
  auto* result = popup.screen->AddComponent<LevelFail>();
  result->totalCoinsText = ValueRow(world, *popup.card, "Coins", "COINS", 40);
  MakeButton(world, *popup.card, "RetryButton", "RETRY", At(kBottom, {-130, 80}, kButtonSize),
             {{result, "RetryClick"}});
  MakeButton(world, *popup.card, "HomeButton", "HOME", At(kBottom, {130, 80}, kButtonSize), {{&level, "HomeClick"}});
  level.levelFailPage = popup.screen;
}

}  // namespace

// Works in two steps: the builders store each screen in level, then PopUpCard is applied to the
// stored screens. It dereferences those pointers, so it cannot move ahead of the builders, and a
// new popup needs both steps.
void BuildPopups(tr::World& world, tr::Object& canvas, GameManager& level) {
  // A popup shown later is drawn over the ones already up (a fail over a
  // completed level, the retry's fail popup over the pause popup).
  BuildPausePopup(world, canvas, level);
  BuildCompletePopup(world, canvas, level);
  BuildPreFailPopup(world, canvas, level);
  BuildFailPopup(world, canvas, level);
  // The complete popup's card waits for the finish moment to play out.
  for (tr::Object* screen : {level.pausePage, level.preLevelFailPage, level.levelFailPage}) PopUpCard(*screen);
  PopUpCard(*level.levelCompletePage, FinishMoment::kCardAfter, FinishMoment::kDimSeconds);
}

}  // namespace content::levelui
