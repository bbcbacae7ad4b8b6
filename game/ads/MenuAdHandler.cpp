/*
 * Handles the menu advert's two buttons; both end by deactivating the object, and only a tap on
 * the picture passes the configured link on to MenuSteps first.
 */
#include "game/ads/MenuAdHandler.h"

#include "game/ads/ZorvaneXMLReader.h"
#include "game/menus/MenuSteps.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"

MenuAdHandler* MenuAdHandler::_instance = nullptr;

void MenuAdHandler::Awake() { _instance = this; }

void MenuAdHandler::MenuAdImageClick() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  // Without a reader an empty link is passed, and the advert still closes.
  MenuSteps::OpenLinkAndReport(config ? config->MenuAdImageLink : std::string(), "Start", "MenuAdClicked");
  gameObject().SetActive(false);
}

void MenuAdHandler::CloseMenuAd() { gameObject().SetActive(false); }

TR_REGISTER(MenuAdHandler, tr::Component) {
  r.Instance(&MenuAdHandler::_instance);
  r.Op("MenuAdImageClick", &MenuAdHandler::MenuAdImageClick);
  r.Op("CloseMenuAd", &MenuAdHandler::CloseMenuAd);
}
