/*
 * Ties the game's time scale to the page's visibility: enabling it stops time and disabling it
 * sets the scale to 1. While the page is up, every update checks the advert slot again and shows
 * or hides the caption to match. The buttons hand their work to the app service, the ad director
 * or MenuSteps.
 */
#include "game/menus/ExitPage.h"

#include "game/ads/AdScript.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/menus/MenuSteps.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/services/Services.h"

ExitPage* ExitPage::_instance = nullptr;

void ExitPage::Awake() { _instance = this; }

void ExitPage::OnEnable() {
  tr::Time::SetTimeScale(0);
  ShowAdvertOrStandby();
}

// A download can land while the page is up.
void ExitPage::Update() { ShowAdvertOrStandby(); }

void ExitPage::ShowAdvertOrStandby() const {
  if (!advertImage) return;
  // A slot that already has a sprite keeps it; the director's picture fills an empty one.
  if (!advertImage->sprite && AdScript::_instance) advertImage->sprite = AdScript::_instance->dummyExitAd;
  // A sprite without pixels does not count as drawn, so the caption stays up beside it.
  bool drawn = advertImage->sprite && !advertImage->sprite->pixels.empty();
  MenuSteps::SetShown(standbyCaption, !drawn);
}

// Whatever speed the game ran at before, it comes back at normal speed.
void ExitPage::OnDisable() { tr::Time::SetTimeScale(1); }

void ExitPage::Yes() {
  // On a platform without an app service the button does nothing.
  tr::Services& services = tr::Services::Current();
  if (services.app) services.app->Quit();
}

// Hiding the page is enough to resume the game, since OnDisable restores the time scale.
void ExitPage::No() { gameObject().SetActive(false); }

void ExitPage::RateUs() {
  if (AdScript* director = AdScript::_instance) director->RateApp();
}

void ExitPage::MoreGamesLink() {
  MenuSteps::OpenLinkAndReport(developerPageLink, "Fail", "MoreGamesClickedInExit" + MenuSteps::ActiveSceneName());
}

void ExitPage::ExitGameLink() {
  // Without a config reader an empty link is passed on, still with the scene's name in the report.
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  MenuSteps::OpenLinkAndReport(config ? config->ExitAdImageLink : std::string(), "Fail",
                               "ExitAdClicked" + MenuSteps::ActiveSceneName());
}

TR_REGISTER(ExitPage, tr::Component) {
  r.Field("advertImage", &ExitPage::advertImage);
  r.Field("standbyCaption", &ExitPage::standbyCaption);
  r.Instance(&ExitPage::_instance);
  r.Field("developerPageLink", &ExitPage::developerPageLink);
  r.Op("Yes", &ExitPage::Yes);
  r.Op("No", &ExitPage::No);
  r.Op("RateUs", &ExitPage::RateUs);
  r.Op("MoreGamesLink", &ExitPage::MoreGamesLink);
  r.Op("ExitGameLink", &ExitPage::ExitGameLink);
}
