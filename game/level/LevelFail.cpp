/*
 * Reacts to the fail popup being enabled: each time it raises the static flag, schedules the page
 * report and hides the loading overlay, but it fills the coin label and publishes the instance on
 * the first showing only. RetryClick brings the overlay back before it loads the menu scene.
 */
#include "game/level/LevelFail.h"

#include <string>

#include "game/level/GameManager.h"
#include "game/level/SceneActions.h"
#include "game/state/GameEnum.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

LevelFail* LevelFail::_instance = nullptr;
// Not cleared by this class, so it stays true after the popup has gone.
bool LevelFail::isLevelFail = false;

void LevelFail::OnEnable() {
  isLevelFail = true;
  Invoke("AdStep", 1);
  // The pause popup's retry shows the loading overlay before this popup.
  if (GameManager::_instance) SceneActions::SetShown(GameManager::_instance->loading, false);
  // Later showings keep the coin text as it is unless UpdateCoinText is called separately.
  if (shownBefore_) return;
  shownBefore_ = true;
  _instance = this;
  UpdateCoinText();
}

void LevelFail::UpdateCoinText() {
  if (totalCoinsText) totalCoinsText->text = std::to_string(tr::Store().GetInt(GameEnum::totalCoins));
}

void LevelFail::AdStep() {
  SceneActions::ReportPage(
      GameManager::playWithoutChain ? SceneActions::kPageWithoutChainLevelFail : SceneActions::kPageLevelFail,
      SceneActions::SelectedLevel());
}

void LevelFail::RetryClick() {
  if (GameManager::_instance) SceneActions::SetShown(GameManager::_instance->loading, true);
  SceneActions::LoadScene("MyMenuScene");
}

TR_REGISTER(LevelFail, tr::Component) {
  r.Instance(&LevelFail::_instance);
  r.StaticField("isLevelFail", &LevelFail::isLevelFail);
  r.Field("totalCoinsText", &LevelFail::totalCoinsText);
  r.Op("UpdateCoinText", &LevelFail::UpdateCoinText);
  r.Op("AdStep", &LevelFail::AdStep);
  r.Op("RetryClick", &LevelFail::RetryClick);
}
