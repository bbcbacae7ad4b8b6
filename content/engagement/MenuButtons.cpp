/*
 * Adds the menu's engagement buttons: the guard on a rate button, and the button that opens the
 * free gifts.
 */
#include "content/WidgetKit.h"
#include "content/engagement/EngagementPages.h"
#include "content/menu/MenuPages.h"
#include "game/ads/AdScript.h"
#include "game/engagement/CheckRateButton.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace content::engagement {

void GuardRateButton(tr::Button& button) { button.gameObject().AddComponent<CheckRateButton>(); }

tr::Button* BuildFreeGiftButton(tr::World& world, tr::Object& page) {
  tr::Button* button =
      levelui::MakeButton(world, page, "FreeGift", "FREE GIFTS", levelui::At({0, 1}, {130, -60}, {220, 72}), {});
  // The director is looked up once, while the page is built; one created later is not bound to
  // this button.
  if (AdScript::_instance) menu::Bind(*button, AdScript::_instance, "ShowFreeGiftPopUp");
  return button;
}

}  // namespace content::engagement
