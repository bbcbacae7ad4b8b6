#pragma once
// The level-fail popup: shows the coin total, reports the page to the ad
// director a second after it is shown, and its retry returns to the menu.
// `isLevelFail` tells the menu a result was shown.
#include "platform/core/Component.h"

namespace tr {
class Text;
}

class LevelFail : public tr::Component {
  TR_COMPONENT(LevelFail)

 public:
  static LevelFail* _instance;
  static bool isLevelFail;
  tr::Text* totalCoinsText = nullptr;

  void UpdateCoinText();
  void AdStep();
  void RetryClick();

  void OnEnable() override;

 private:
  bool shownBefore_ = false;
};
