/*
 * Switches between six game pages and reports each switch to the advertising director, which makes
 * it a small driver for the page reactions. The page operations all go through Open, which hides
 * everything, shows the chosen page and then passes its myPage value and the shared level number
 * to RunActions. Without a live director the pages still switch and nothing is reported.
 */
#include "game/ads/AdsetupDummyUI.h"

#include "game/ads/AdScript.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/ui/Canvas.h"

void AdsetupDummyUI::CloseAllPages() {
  for (tr::Object* page : {menu, upgrade, levelselection, ingame, levelcomplete, levelfail}) {
    if (page) page->SetActive(false);
  }
  if (AdsCanvas) AdsCanvas->SetEnabled(false);
}

// `reportedPage` must be a valid myPage value, as the cast back does not check it. The new page is
// already active when the director reacts.
void AdsetupDummyUI::Open(tr::Object* page, int reportedPage) {
  CloseAllPages();
  if (page) page->SetActive(true);
  if (AdScript* director = AdScript::_instance) director->RunActions(static_cast<myPage>(reportedPage), levelnum);
}

void AdsetupDummyUI::OpenMenuPage() { Open(menu, static_cast<int>(myPage::menu)); }
void AdsetupDummyUI::OpenUpgradePage() { Open(upgrade, static_cast<int>(myPage::upgrade)); }
void AdsetupDummyUI::OpenLevelSelectionPage() { Open(levelselection, static_cast<int>(myPage::levelSelection)); }
void AdsetupDummyUI::OpenInGame() { Open(ingame, static_cast<int>(myPage::inGame)); }

void AdsetupDummyUI::ShowLevelCompletePage() {
  // Raised before the report: with `levelnum` at 3, the director is told 4, and a later fail page
  // reports 4 too.
  levelnum += 1;
  Open(levelcomplete, static_cast<int>(myPage::levelComplete));
}

void AdsetupDummyUI::ShowLevelFailPage() { Open(levelfail, static_cast<int>(myPage::levelFail)); }

// May show nothing: ShowRatePopup checks the rated mark and the network itself.
void AdsetupDummyUI::RateClicked() {
  if (AdScript* director = AdScript::_instance) director->ShowRatePopup();
}

TR_REGISTER(AdsetupDummyUI, tr::Component) {
  r.Field("AdsCanvas", &AdsetupDummyUI::AdsCanvas);
  r.Field("menu", &AdsetupDummyUI::menu);
  r.Field("upgrade", &AdsetupDummyUI::upgrade);
  r.Field("levelselection", &AdsetupDummyUI::levelselection);
  r.Field("ingame", &AdsetupDummyUI::ingame);
  r.Field("levelcomplete", &AdsetupDummyUI::levelcomplete);
  r.Field("levelfail", &AdsetupDummyUI::levelfail);
  r.Field("levelnum", &AdsetupDummyUI::levelnum);
  r.Op("OpenMenuPage", &AdsetupDummyUI::OpenMenuPage);
  r.Op("OpenUpgradePage", &AdsetupDummyUI::OpenUpgradePage);
  r.Op("OpenLevelSelectionPage", &AdsetupDummyUI::OpenLevelSelectionPage);
  r.Op("OpenInGame", &AdsetupDummyUI::OpenInGame);
  r.Op("ShowLevelCompletePage", &AdsetupDummyUI::ShowLevelCompletePage);
  r.Op("ShowLevelFailPage", &AdsetupDummyUI::ShowLevelFailPage);
  r.Op("CloseAllPages", &AdsetupDummyUI::CloseAllPages);
  r.Op("RateClicked", &AdsetupDummyUI::RateClicked);
}
