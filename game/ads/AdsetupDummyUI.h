#pragma once
// A tester's stand-in for the game's pages: each operation shows one
// placeholder page and reports it to the ad director, so the advert set-up
// can be exercised without playing.
#include "platform/core/Component.h"

namespace tr {
class Canvas;
}

class AdsetupDummyUI : public tr::Component {
  TR_COMPONENT(AdsetupDummyUI)

 public:
  tr::Canvas* AdsCanvas = nullptr;
  tr::Object* menu = nullptr;
  tr::Object* upgrade = nullptr;
  tr::Object* levelselection = nullptr;
  tr::Object* ingame = nullptr;
  tr::Object* levelcomplete = nullptr;
  tr::Object* levelfail = nullptr;
  int levelnum = 0;

  void OpenMenuPage();
  void OpenUpgradePage();
  void OpenLevelSelectionPage();
  void OpenInGame();
  void ShowLevelCompletePage();
  void ShowLevelFailPage();
  void CloseAllPages();
  void RateClicked();

 private:
  void Open(tr::Object* page, int reportedPage);
};
