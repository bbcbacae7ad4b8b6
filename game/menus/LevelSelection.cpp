/*
 * Keeps the strip position and `clickCount`, the index that page turns work from, in step with the
 * saved unlock counter of the chosen mode. OnEnable derives both from a counter of at least 1. The
 * two click handlers then move by one image through Turn, which starts the fill tweens and
 * schedules the strip's move and the return of the buttons. SelectLevel stores the level number
 * and, for an unlocked level, schedules the scene load. Delayed steps are scheduled by string, so
 * those names must match the operations registered at the end.
 */
#include "game/menus/LevelSelection.h"

#include <algorithm>

#include "game/menus/Menu.h"
#include "game/menus/MenuSteps.h"
#include "game/menus/PageHandler.h"
#include "game/state/GameEnum.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Tween.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

LevelSelection* LevelSelection::_instance = nullptr;
int LevelSelection::levelNumber = 1;

namespace {
constexpr float kStripSeconds = 0.4f;
constexpr float kFillSeconds = 0.3f;
constexpr float kRefillDelay = 0.6f;
constexpr float kSwapAfter = 0.5f;
constexpr float kTurnObjectsBackAfter = 1.0f;
constexpr float kLoadAfter = 1.0f;
constexpr float kStripSlide = 0.1f;  // done before the images fill again
}  // namespace

// Each mode has its own stored counter, so switching mode on the menu changes which levels are
// open without touching the other mode's progress.
int LevelSelection::ChosenCounter() {
  return tr::Store().GetInt(Menu::playWithoutChain ? GameEnum::levelUnlockedWithoutChain : GameEnum::levelUnlocked);
}

void LevelSelection::Awake() { _instance = this; }

void LevelSelection::OnEnable() {
  PageHandler::Record(PageHandler::pageTypeEnum::levelselection);
  RestoreImages();
  CheckLevelImages();
  UpdateCoinText();
  // The turn starts from the image the strip centres: the chosen type's newest level.
  int counter = ChosenCounter();
  // The counter is 1-based and the index 0-based, so a counter of 5 gives 4. With 35 images a
  // counter of 36 gives 34, the last one.
  if (counter >= 1) clickCount = std::min(counter - 1, LastImage());
  ShowPromotion();
  MenuSteps::AnnouncePage(MenuSteps::kAdPageLevelSelection);
}

// Zero for an empty list, so the clamp in CentreStrip never gets an upper bound below its lower
// one, which std::clamp does not allow.
int LevelSelection::LastImage() const { return std::max(0, static_cast<int>(levels.size()) - 1); }

// A turn cut short by leaving the page must not leave an image hidden or empty.
void LevelSelection::RestoreImages() {
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    SetImageShown(i, true);
    SetFill(i, 1);
  }
}

// The strip slides the incoming image into the centre while both images are
// empty, so the current image is always the centred, tappable one.
void LevelSelection::CentreStrip(float seconds) {
  // With the default spacing of -450, index 2 puts the strip at local x -900. `x` is updated even
  // when there is no strip to move.
  x = std::clamp(clickCount, 0, LastImage());
  if (!levelsContent) return;
  tr::Vec3 at = levelsContent->transform.localPosition();
  at.x = contentMoveBy * static_cast<float>(x);
  tr::Tweens::MoveLocal(levelsContent, at, seconds).SetEase(tr::Ease::Linear);
}

void LevelSelection::ShowPromotion() {
  tr::KeyValueStore& store = tr::Store();
  // Both tests are for equality, so in chain mode a counter of 10 switches the promotion on but 11
  // does not. A false result leaves the object as it is.
  bool show = Menu::playWithoutChain ? store.GetInt(GameEnum::levelUnlockedWithoutChain) == GameEnum::totalLevels
                                     : store.GetInt(GameEnum::levelUnlocked) == kChainPromotionCounter;
  if (show) MenuSteps::SetShown(newGamePromotion, true);
}

// Past the last level (36 once level 35 is done) the strip stays on the last
// image rather than one spacing beyond it.
void LevelSelection::CheckLevelImages() {
  // Every image is locked first and then unlocked from the front, so markers left from the other
  // mode's counter are corrected. A counter of 5 clears the markers of images 0 to 4 and sets `x`
  // to 4, a strip position of -1800 at the default spacing.
  for (tr::Image* image : levels) {
    if (image) MenuSteps::SetShown(image->gameObject().Child(1), true);
  }
  int counter = ChosenCounter();
  int unlocked = std::clamp(counter, 0, static_cast<int>(levels.size()));
  for (int i = 0; i < unlocked; ++i) {
    if (levels[i]) MenuSteps::SetShown(levels[i]->gameObject().Child(1), false);
  }
  x = std::max(0, unlocked - 1);
  if (counter < 1) tr::Log::Warn("unlock counter " + std::to_string(counter) + " below 1; strip at the first level");
  if (!levelsContent) return;
  tr::Vec3 at = levelsContent->transform.localPosition();
  at.x = contentMoveBy * static_cast<float>(x);
  tr::Tweens::MoveLocal(levelsContent, at, kStripSeconds).SetEase(tr::Ease::Linear);
}

void LevelSelection::UpdateCoinText() { MenuSteps::ShowStoredCoins(totalCoinText); }

void LevelSelection::SelectLevel(int currentLevel) {
  MenuSteps::PlaySound(MenuSteps::kSoundClick);
  if (currentLevel < 1 || currentLevel > GameEnum::totalLevels) {
    tr::Log::Warn("no level " + std::to_string(currentLevel) + " to select");
    return;
  }
  levelNumber = currentLevel;
  // With a counter of 5, level 5 goes on to load and level 6 stops here.
  if (currentLevel > ChosenCounter()) return;
  MenuSteps::SetShown(loading, true);
  Invoke("LoadInGame", kLoadAfter);
}

void LevelSelection::LoadInGame() {
  if (tr::SceneManager* scenes = tr::SceneManager::Current()) scenes->LoadScene("InGame");
}

void LevelSelection::NextClick() {
  // The size is made signed before the subtraction, so an empty list gives -1 and the click does
  // nothing; an unsigned size would wrap to a huge number.
  if (clickCount >= static_cast<int>(levels.size()) - 1) return;
  // From index 2 `clickCount` becomes 3, so ChangeValue drives the outgoing image 2 and
  // ChangeValue2 the incoming image 3.
  Turn(+1, &LevelSelection::ChangeValue, &LevelSelection::ChangeValue2, "SwapToNextImage");
}

void LevelSelection::PreviousClick() {
  if (clickCount <= 0) return;
  // From index 3 `clickCount` becomes 2, so ChangeValue2 drives the incoming image 2 and
  // ChangeValue3 the outgoing image 3.
  Turn(-1, &LevelSelection::ChangeValue2, &LevelSelection::ChangeValue3, "SwapToPreviousImage");
}

// Counted from the click, both images are empty at 0.3 s, the strip moves from 0.5 to 0.6 s, the
// refill runs from 0.6 to 0.9 s and the buttons return at 1.0 s. The buttons must stay hidden that
// long because the running tweens read `clickCount`, and a second turn in between would point them
// at other images.
void LevelSelection::Turn(int step, FillStep first, FillStep second, const char* swap) {
  AnimateFill(first);
  AnimateFill(second);
  clickCount += step;
  MenuSteps::PlaySound(MenuSteps::kSoundStep);
  SetTurnObjectsShown(false);
  Invoke("ShowTurnObjects", kTurnObjectsBackAfter);
  Invoke(swap, kSwapAfter);
}

// Empties the image, then fills it again after a pause; the step picks the
// image from `clickCount` at each call, so it follows the turn.
void LevelSelection::AnimateFill(FillStep step) {
  tr::Tweens::Value(this, 1, 0, kFillSeconds).SetEase(tr::Ease::Linear).SetOnUpdate([this, step](float v) {
    (this->*step)(v);
  });
  tr::Tweens::Value(this, 0, 1, kFillSeconds)
      .SetEase(tr::Ease::Linear)
      .SetDelay(kRefillDelay)
      .SetOnUpdate([this, step](float v) { (this->*step)(v); });
}

void LevelSelection::ChangeValue(float fill) { SetFill(clickCount - 1, fill); }
void LevelSelection::ChangeValue2(float fill) { SetFill(clickCount, fill); }
void LevelSelection::ChangeValue3(float fill) { SetFill(clickCount + 1, fill); }

void LevelSelection::ShowTurnObjects() { SetTurnObjectsShown(true); }

void LevelSelection::SwapToNextImage() {
  SetImageShown(clickCount, true);
  CentreStrip(kStripSlide);
}

void LevelSelection::SwapToPreviousImage() {
  SetImageShown(clickCount, true);
  CentreStrip(kStripSlide);
}

void LevelSelection::SetTurnObjectsShown(bool shown) {
  for (tr::Object* o : {nextBtn, previousBtn, outoflevelstext, levelNumberText, levelnametxt, star}) {
    MenuSteps::SetShown(o, shown);
  }
}

// Null for an index outside the list, so the fill and show steps can pass `clickCount` plus or
// minus one without their own range check.
tr::Image* LevelSelection::ImageAt(int index) const {
  if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
  return levels[index];
}

void LevelSelection::SetImageShown(int index, bool shown) { MenuSteps::SetShown(ImageAt(index), shown); }

void LevelSelection::SetFill(int index, float fill) {
  if (tr::Image* image = ImageAt(index)) image->SetFillAmount(fill);
}

void LevelSelection::NewGameLink() {
  MenuSteps::OpenLinkAndReport(newGameLink, "Start", "GameOverClickedInLS" + std::to_string(levelNumber));
}

TR_REGISTER(LevelSelection, tr::Component) {
  r.Instance(&LevelSelection::_instance);
  r.StaticField("levelNumber", &LevelSelection::levelNumber);
  r.Field("levels", &LevelSelection::levels);
  r.Field("totalCoinText", &LevelSelection::totalCoinText);
  r.Field("newGamePromotion", &LevelSelection::newGamePromotion);
  r.Field("levelsContent", &LevelSelection::levelsContent);
  r.Field("loading", &LevelSelection::loading);
  r.Field("nextBtn", &LevelSelection::nextBtn);
  r.Field("previousBtn", &LevelSelection::previousBtn);
  r.Field("outoflevelstext", &LevelSelection::outoflevelstext);
  r.Field("levelNumberText", &LevelSelection::levelNumberText);
  r.Field("levelnametxt", &LevelSelection::levelnametxt);
  r.Field("star", &LevelSelection::star);
  r.Field("clickCount", &LevelSelection::clickCount);
  r.Field("contentMoveBy", &LevelSelection::contentMoveBy);
  r.Field("x", &LevelSelection::x);
  r.Field("newGameLink", &LevelSelection::newGameLink);
  r.Op("SelectLevel", &LevelSelection::SelectLevel);
  r.Op("NextClick", &LevelSelection::NextClick);
  r.Op("PreviousClick", &LevelSelection::PreviousClick);
  r.Op("NewGameLink", &LevelSelection::NewGameLink);
  r.Op("UpdateCoinText", &LevelSelection::UpdateCoinText);
  r.Op("CheckLevelImages", &LevelSelection::CheckLevelImages);
  r.Op("LoadInGame", &LevelSelection::LoadInGame);
  r.Op("ChangeValue", &LevelSelection::ChangeValue);
  r.Op("ChangeValue2", &LevelSelection::ChangeValue2);
  r.Op("ChangeValue3", &LevelSelection::ChangeValue3);
  r.Op("ShowTurnObjects", &LevelSelection::ShowTurnObjects);
  r.Op("SwapToNextImage", &LevelSelection::SwapToNextImage);
  r.Op("SwapToPreviousImage", &LevelSelection::SwapToPreviousImage);
}
