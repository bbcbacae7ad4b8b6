// The panels of the engagement prompts. The director only shows and hides
// them; the prompts' own components and widgets sit on these objects.
#include "content/ads/AdLayer.h"
#include "content/WidgetKit.h"
#include "game/ads/AdScript.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace content::ads {

namespace {

tr::Object* PromptPanel(tr::World& world, tr::Object& canvas, const char* name, const char* title) {
  tr::Image* backdrop = levelui::Panel(world, canvas, name, levelui::Fill(), levelui::kBackdrop);
  tr::Image* card = levelui::Panel(world, backdrop->gameObject(), "Card",
                                   levelui::At({0.5f, 0.5f}, {0, 0}, {700, 420}), levelui::kCard);
  levelui::Label(world, card->gameObject(), "Title", title, levelui::At({0.5f, 1}, {0, -50}, {600, 60}), 36,
                 levelui::kAccent);
  backdrop->gameObject().SetActive(false);
  return &backdrop->gameObject();
}

}  // namespace

void BuildEngagementPopups(tr::World& world, tr::Object& canvas, AdScript& director) {
  director.ratePopup = PromptPanel(world, canvas, "RatePopup", "RATE US");
  director.sharePopup = PromptPanel(world, canvas, "SharePopup", "SHARE");
  director.freeGiftPopUp = PromptPanel(world, canvas, "FreeGiftPopUp", "FREE GIFT");
}

}  // namespace content::ads
