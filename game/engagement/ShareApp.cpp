/*
 * Builds the share text and hands it to the platform's share service. The game's name and link are
 * read from the ad director at the moment of sharing, so both it and the service must exist;
 * otherwise a warning is logged and shareMe returns false.
 */
#include "game/engagement/ShareApp.h"

#include "game/ads/AdScript.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/services/Services.h"

ShareApp* ShareApp::_instance = nullptr;

void ShareApp::Awake() { _instance = this; }

std::string ShareApp::Message(const std::string& gameName, const std::string& gameLink) {
  return gameName + "  -PLAY THIS AWESOME GAME. GET IT ON THE PLAYSTORE AT LINK : " + gameLink;
}

bool ShareApp::shareMe() {
  tr::ShareService* share = tr::Services::Current().share.get();
  const AdScript* director = AdScript::_instance;
  if (!share || !director) {
    tr::Log::Warn("shareMe: no share service or ad director; nothing shared");
    return false;
  }
  return share->ShareText(director->gameLink, Message(director->gameName, director->gameLink));
}

TR_REGISTER(ShareApp, tr::Component) {
  r.Instance(&ShareApp::_instance);
  r.Op("shareMe", &ShareApp::SendShareMessage);
}
