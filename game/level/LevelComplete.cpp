/*
 * Pays and presents a finished level. Each enable credits the reward to the stored coin total,
 * refreshes the labels from the store and schedules the page report; the first enable also records
 * the reward and publishes the instance. The reward comes from GameManager's list, so without a
 * live GameManager it is 0. The next and home buttons then leave by loading a scene, with
 * LevelSelection::levelNumber carrying the choice of level across the load.
 */
#include "game/level/LevelComplete.h"

#include <string>

#include "game/level/GameManager.h"
#include "game/level/SceneActions.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/MenuSteps.h"
#include "game/state/GameEnum.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

LevelComplete* LevelComplete::_instance = nullptr;
// Set on every enable and not cleared by this class, so it stays true after the popup has gone.
bool LevelComplete::isLevelComplete = false;

namespace {

constexpr int kLevelsStraightOn = 2;  // after these "next" goes straight to the next level

void SetText(tr::Text* label, int number) {
  if (label) label->text = std::to_string(number);
}

}  // namespace

int LevelComplete::RewardOf(int level) {
  const GameManager* controller = GameManager::_instance;
  if (!controller) return 0;
  // Levels count from 1 and the list from 0: level 3 reads entry 2, while level 0 gives -1 and
  // falls to the logged case.
  int index = level - 1;
  if (index < 0 || index >= static_cast<int>(controller->levelReward.size())) {
    tr::Log::Error("no reward listed for level " + std::to_string(level) + "; paying nothing");
    return 0;
  }
  return controller->levelReward[index];
}

void LevelComplete::OnEnable() {
  isLevelComplete = true;
  // Every coin change goes through the store's saturating add, this payment too.
  tr::Store().AddInt(GameEnum::totalCoins, RewardOf(SceneActions::SelectedLevel()));
  // Has to follow the payment, because the labels are read back from the store.
  UpdateCoinText();
  Invoke("AdStep", 1);
  if (!shownBefore_) FirstShowing();
}

void LevelComplete::FirstShowing() {
  shownBefore_ = true;
  levelCoins = RewardOf(SceneActions::SelectedLevel());
  _instance = this;
  const GameManager* controller = GameManager::_instance;
  // Overwrites the label UpdateCoinText has just filled: that one goes by the selected level, this
  // one by the played level when there is a controller.
  SetText(levelRewardTxt, RewardOf(controller ? controller->PlayedLevel() : SceneActions::SelectedLevel()));
}

void LevelComplete::UpdateCoinText() {
  int coins = tr::Store().GetInt(GameEnum::totalCoins);
  SetText(totalCoinsText, coins);
  SetText(totalScoreTxt, coins);
  SetText(levelRewardTxt, RewardOf(SceneActions::SelectedLevel()));
  // The level's own coin label shows the balance the reward has just changed.
  if (GameManager::_instance) GameManager::_instance->UpdateCoinText();
}

void LevelComplete::AdStep() {
  int level = SceneActions::SelectedLevel();
  SceneActions::ReportPage(GameManager::playWithoutChain ? SceneActions::kPageWithoutChainLevelComplete
                                                         : SceneActions::kPageLevelComplete,
                           level);
  // Only the level equal to totalLevels swaps the next button for the promotion.
  if (level == GameEnum::totalLevels) {
    SceneActions::SetShown(newGameGameObj, true);
    SceneActions::SetShown(nextBtn, false);
  }
}

void LevelComplete::NextBtnClick() {
  if (GameManager::_instance) SceneActions::SetShown(GameManager::_instance->loading, true);
  SceneActions::PlaySound(SceneActions::kSoundClick);
  // Levels 1 and 2 raise the number and load the play scene again, so 2 leads to 3; from 3 on the
  // player goes to the menu and the number stays as it is.
  if (LevelSelection::levelNumber > kLevelsStraightOn) {
    SceneActions::LoadScene("MyMenuScene");
  } else {
    ++LevelSelection::levelNumber;
    SceneActions::LoadScene("InGame");
  }
}

void LevelComplete::HomeClicked() {
  if (GameManager::_instance) SceneActions::SetShown(GameManager::_instance->loading, true);
  SceneActions::PlaySound(SceneActions::kSoundClick);
  SceneActions::LoadScene("MyMenuScene");
}

void LevelComplete::NewGameLink() { MenuSteps::OpenLinkAndReport(newGameLink, "Start", "GameOverClickedInLC1"); }

TR_REGISTER(LevelComplete, tr::Component) {
  r.Instance(&LevelComplete::_instance);
  r.StaticField("isLevelComplete", &LevelComplete::isLevelComplete);
  r.Field("totalCoinsText", &LevelComplete::totalCoinsText);
  r.Field("totalScoreTxt", &LevelComplete::totalScoreTxt);
  r.Field("levelRewardTxt", &LevelComplete::levelRewardTxt);
  r.Field("newGameGameObj", &LevelComplete::newGameGameObj);
  r.Field("nextBtn", &LevelComplete::nextBtn);
  r.Field("levelCoins", &LevelComplete::levelCoins);
  r.Field("newGameLink", &LevelComplete::newGameLink);
  r.Op("UpdateCoinText", &LevelComplete::UpdateCoinText);
  r.Op("AdStep", &LevelComplete::AdStep);
  r.Op("NextBtnClick", &LevelComplete::NextBtnClick);
  r.Op("HomeClicked", &LevelComplete::HomeClicked);
  r.Op("NewGameLink", &LevelComplete::NewGameLink);
}
