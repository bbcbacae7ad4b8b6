#include "content/engagement/EngagementPages.h"
#include "game/ads/AdScript.h"
#include "platform/core/Object.h"

namespace content::engagement {

// Later siblings draw on top: the free-gift popup, then share, then rate.
void AddEngagementPopups(tr::World& world, tr::Object& canvas, AdScript& director) {
  director.freeGiftPopUp = BuildFreeGiftPopup(world, canvas);
  director.sharePopup = BuildSharePopup(world, canvas);
  director.ratePopup = BuildRatePopup(world, canvas);
  // Closed until the director opens them.
  for (tr::Object* popup : {director.freeGiftPopUp, director.sharePopup, director.ratePopup}) popup->SetActive(false);
}

}  // namespace content::engagement
