#pragma once
// The level-complete popup: pays the level's reward each time it is shown,
// shows the coin totals, reports the page to the ad director a second later,
// and leaves for the next level or the menu. `isLevelComplete` tells the menu
// a result was shown.
#include <string>

#include "platform/core/Component.h"

namespace tr {
class Text;
}

class LevelComplete : public tr::Component {
  TR_COMPONENT(LevelComplete)

 public:
  static LevelComplete* _instance;
  static bool isLevelComplete;
  tr::Text* totalCoinsText = nullptr;
  tr::Text* totalScoreTxt = nullptr;
  tr::Text* levelRewardTxt = nullptr;
  tr::Object* newGameGameObj = nullptr;  // promotion shown after the last level
  tr::Object* nextBtn = nullptr;
  int levelCoins = 0;  // the reward, noted when first shown
  std::string newGameLink = "https://play.google.com/store/apps/developer?id=Tether+Rush+Games";

  // The reward of a level, 0 (logged) when the reward list has no entry for it.
  static int RewardOf(int level);

  void UpdateCoinText();
  void AdStep();
  void NextBtnClick();
  void HomeClicked();
  void NewGameLink();

  void OnEnable() override;

 private:
  void FirstShowing();
  bool shownBefore_ = false;
};
