/*
 * Fills two icon slots once, in Awake, with what the configuration reader holds at that moment. A
 * picture that arrives later is not picked up by this object, since nothing here reads the sprites
 * again. Taps take their link from the reader at that time, not from the copies in the
 * mgIconBundleId fields.
 */
#include "game/ads/MoreGamesIcon.h"

#include "game/ads/ZorvaneXMLReader.h"
#include "game/menus/MenuSteps.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/ui/Image.h"

MoreGamesIcon* MoreGamesIcon::instance = nullptr;

namespace {

// An icon without its picture keeps its frame's tint.
void PutPicture(tr::Image* icon, const tr::Sprite* picture) {
  if (!icon || !picture) return;
  icon->sprite = picture;
  icon->SetColor(tr::Color::White());
}

}  // namespace

void MoreGamesIcon::Awake() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  // Without a document the switch keeps its default 0: the icons stay hidden.
  if (!config || config->moreGamesIconsActive == 0) gameObject().SetActive(false);
  instance = this;
  // The test above only hides the object; this return keeps the lines below from using a null
  // reader.
  if (!config) return;
  PutPicture(mgIconImg_1, config->moreGamesIcon1Sprite);
  PutPicture(mgIconImg_2, config->moreGamescon2Sprite);
  mgIconBundleId_1 = config->moreGamesIconLink_1;
  mgIconBundleId_2 = config->moreGamesIconLink_2;
}

// Names must match exactly, and others are ignored. The scene name joins the event, so in a scene
// called "Menu" the first icon reports "MoreGamesIconClicked1Menu".
void MoreGamesIcon::OnButtonClick(std::string BtnName) {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  if (BtnName == "MoreGamesIcon1") {
    MenuSteps::OpenLinkAndReport(config ? config->moreGamesIconLink_1 : std::string(), "Complete",
                                 "MoreGamesIconClicked1" + MenuSteps::ActiveSceneName());
  } else if (BtnName == "MoreGamesIcon2") {
    MenuSteps::OpenLinkAndReport(config ? config->moreGamesIconLink_2 : std::string(), "Complete",
                                 "MoreGamesIconClicked2" + MenuSteps::ActiveSceneName());
  }
}

TR_REGISTER(MoreGamesIcon, tr::Component) {
  r.Instance(&MoreGamesIcon::instance);
  r.Field("mgIconImg_1", &MoreGamesIcon::mgIconImg_1);
  r.Field("mgIconImg_2", &MoreGamesIcon::mgIconImg_2);
  r.Field("mgIconBundleId_1", &MoreGamesIcon::mgIconBundleId_1);
  r.Field("mgIconBundleId_2", &MoreGamesIcon::mgIconBundleId_2);
  r.Op("OnButtonClick", &MoreGamesIcon::OnButtonClick);
}
