// The small services the director offers across the game: the network
// test, the store page, sharing, toasts and the popups that need a network.
#include "game/ads/AdScript.h"

#include "game/ads/ZorvaneXMLReader.h"
#include "game/engagement/ShareApp.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/services/Services.h"

namespace {

void Show(tr::Object* popup) {
  if (popup) popup->SetActive(true);
}

}  // namespace

bool AdScript::InternetRechability() const {
  const tr::Services& services = tr::Services::Current();
  if (!services.reachability) return true;
  return services.reachability->Current() != tr::Reachability::NotReachable;
}

void AdScript::ShowToast(std::string text) {
  tr::Services& services = tr::Services::Current();
  if (services.toast) services.toast->ShowToast(text);
}

void AdScript::ShowMoreGames() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  if (config && config->moreGamesIconsActive == 1 && InternetRechability()) Show(moreGamesPopup);
}

void AdScript::ShowRatePopup() {
  if (GameEnumsData::isRadeDone() != 1 && InternetRechability()) Show(ratePopup);
}

void AdScript::ShowSharePopup() {
  if (GameEnumsData::isShareDone() != 1 && InternetRechability()) Show(sharePopup);
}

void AdScript::ShowFreeGiftPopUp() { Show(freeGiftPopUp); }

void AdScript::RateApp() {
  tr::Services& services = tr::Services::Current();
  if (services.links) services.links->OpenUrl(gameLink);
  GameEnumsData::SetIsRadeDone(1);
}

// The message itself belongs to the engagement layer's share component. A
// share that did not go out (nothing reached the clipboard) records nothing,
// so the prompt can be offered again.
void AdScript::Share() {
  if (!ShareApp::_instance) {
    tr::Log::Warn("no share component to send the share message");
    return;
  }
  if (ShareApp::_instance->shareMe()) GameEnumsData::SetIsShareDone(1);
}

void AdScript::KestruneLink() {
  tr::Services& services = tr::Services::Current();
  if (services.links) services.links->OpenUrl(kestruneLink);
}

void AdScript::VelmoraLink() {
  tr::Services& services = tr::Services::Current();
  if (services.links) services.links->OpenUrl(velmoraLink);
}

void AdScript::CloseAllPopUps() {
  for (tr::Object* popup :
       {loadingPage, exitPopUp, MenuAd, ratePopup, sharePopup, freeGiftPopUp, moreGamesPopup, internalAdPopup}) {
    if (popup) popup->SetActive(false);
  }
}

// The social sign-in and sharing of the original platform are not offered.
void AdScript::FacebookShareSDK() {}
void AdScript::FacebookInvite() {}
void AdScript::FBLogin() {}
void AdScript::FacebookLogOut() {}
