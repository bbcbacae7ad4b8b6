/*
 * Plays an opening animation whenever the popup is enabled and routes its buttons by name through
 * OnButtonClick. The two link buttons take their address from the configuration reader at the time
 * of the tap and leave the popup open. Closing deactivates the object, which lets the next
 * activation play the opening again.
 */
#include "game/ads/MoreGamesPopUP.h"

#include "game/ads/ZorvaneXMLReader.h"
#include "game/menus/MenuSteps.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Tween.h"

namespace {

}  // namespace

void MoreGamesPopUP::OnEnable() {
  tr::Object* popup = &gameObject();
  tr::Vec3 scale = popup->transform.localScale();
  // Width and height grow from zero, while z starts at its present scale and so does not change.
  tr::Tweens::ScaleFrom(popup, {0, 0, scale.z}, kGrowSeconds).SetEase(tr::Ease::Spring);
}

void MoreGamesPopUP::OnButtonClick(std::string BtnName) {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  if (BtnName == "MoreGamesBtn1") {
    MenuSteps::OpenLinkAndReport(config ? config->MoreGamesImgLink1 : std::string(), "Start",
                                 "MoreGamesPopupClicked1" + MenuSteps::ActiveSceneName());
  } else if (BtnName == "MoreGamesBtn2") {
    MenuSteps::OpenLinkAndReport(config ? config->MoreGamesImgLink2 : std::string(), "Start",
                                 "MoreGamesPopupClicked2" + MenuSteps::ActiveSceneName());
  } else if (BtnName == "CloseBtn") {
    CloseMoreGamesPopup();
  }
}

void MoreGamesPopUP::CloseMoreGamesPopup() { gameObject().SetActive(false); }

TR_REGISTER(MoreGamesPopUP, tr::Component) {
  r.Op("OnButtonClick", &MoreGamesPopUP::OnButtonClick);
  r.Op("CloseMoreGamesPopup", &MoreGamesPopUP::CloseMoreGamesPopup);
}
