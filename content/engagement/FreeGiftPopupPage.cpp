/*
 * Builds the free-gift popup on one backdrop: an opening button in the middle, and a panel of
 * offers parked below the screen. The buttons all call the same operation of the handler on the
 * popup's root and differ in the name they pass, so that name selects the action. The handler is
 * added first because the bindings need it, and it receives the captions, buttons and panel as
 * they are built.
 */
#include <array>

#include "content/WidgetKit.h"
#include "content/engagement/EngagementPages.h"
#include "content/menu/MenuPages.h"
#include "game/engagement/GiftHandler.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::engagement {

namespace {

using levelui::At;

// Below the screen until "FreeGiftBtn" slides it up to its place.
constexpr float kPanelStartY = -720;
constexpr tr::Color kTaken{0.20f, 0.62f, 0.30f, 1};

struct Offer {
  const char* name;     // what the button hands to Gifts
  const char* caption;  // what the button says
  float y;
};

const std::array<Offer, 4> kOffers{
    {{"Like", "LIKE", 135}, {"Share", "SHARE", 50}, {"Subscribe", "SUBSCRIBE", -35}, {"WatchVideo", "WATCH", -120}}};

void BindGift(tr::Button* button, GiftHandler& gifts, const char* name) {
  menu::Bind(*button, &gifts, "Gifts", tr::Value(name));
}

// An offer's button, its "taken" marker as the first child, and its caption beside it.
tr::Button* BuildOffer(tr::World& world, tr::Object& panel, GiftHandler& gifts, const Offer& offer,
                       tr::Text*& caption) {
  // MakeButton does not fit here: it would add the caption at once, and the marker would no longer
  // be the first child.
  tr::Image* face =
      levelui::Panel(world, panel, offer.name, At({0.5f, 0.5f}, {220, offer.y}, {200, 72}), levelui::kButton);
  auto* button = face->gameObject().AddComponent<tr::Button>();
  button->targetGraphic = face;
  BindGift(button, gifts, offer.name);
  // A badge on the corner, clear of the caption drawn after it.
  tr::Image* marker = levelui::Panel(world, face->gameObject(), "Taken", At({1, 1}, {-20, 4}, {96, 30}), kTaken);
  levelui::Label(world, marker->gameObject(), "Caption", "TAKEN", levelui::Fill(), 20);
  marker->gameObject().SetActive(false);
  levelui::Label(world, face->gameObject(), "Caption", offer.caption, levelui::Fill(), 26);
  // Starts empty; the reference stores the label in the handler's field for this offer.
  caption = levelui::Label(world, panel, std::string(offer.name) + "Text", "",
                           At({0.5f, 0.5f}, {-110, offer.y}, {420, 60}), 26);
  return button;
}

tr::Object* BuildPanel(tr::World& world, tr::Object& root, GiftHandler& gifts) {
  tr::Object& panel =
      levelui::Panel(world, root, "Panel", At({0.5f, 0.5f}, {0, 0}, {760, 520}), levelui::kCard)->gameObject();
  // Moves the panel off its centred place: 520 high and centred at -720, its top is at -460, 100
  // units below the bottom edge of a 720-high canvas.
  panel.transform.SetLocalPosition({0, kPanelStartY, 0});
  levelui::Label(world, panel, "Title", "FREE COINS", At({0.5f, 1}, {0, -40}, {600, 56}), 36, levelui::kAccent);
  // These follow the order of kOffers, as the loop pairs them by index; reorder them together.
  std::array<tr::Text**, 4> captions{&gifts.likeText, &gifts.shareText, &gifts.subscribeText, &gifts.videoText};
  std::array<tr::Button**, 3> buttons{&gifts.fbLike, &gifts.share, &gifts.Subscribe};
  for (size_t i = 0; i < kOffers.size(); ++i) {
    tr::Button* button = BuildOffer(world, panel, gifts, kOffers[i], *captions[i]);
    // WatchVideo, the fourth offer, has a caption field but no button field, so its button is
    // bound but not stored.
    if (i < buttons.size()) *buttons[i] = button;
  }
  BindGift(levelui::MakeButton(world, panel, "ShareMenu", "SHARE THE GAME", At({0.5f, 0}, {0, 45}, {320, 64}), {}),
           gifts, "ShareMenu");
  return &panel;
}

}  // namespace

tr::Object* BuildFreeGiftPopup(tr::World& world, tr::Object& canvas) {
  tr::Image* root = levelui::Panel(world, canvas, "FreeGiftPopup", levelui::Fill(), kPopupBackdrop);
  auto* gifts = root->gameObject().AddComponent<GiftHandler>();
  BindGift(levelui::MakeButton(world, root->gameObject(), "FreeGiftBtn", "OPEN YOUR GIFTS",
                               At({0.5f, 0.5f}, {0, 0}, {380, 110}), {}),
           *gifts, "FreeGiftBtn");
  // Made after the opening button, so the panel covers it once in place; the close button comes
  // later still and draws above both.
  gifts->popup = BuildPanel(world, root->gameObject(), *gifts);
  BindGift(levelui::MakeButton(world, root->gameObject(), "CloseBtn", "X", At({1, 1}, {-60, -60}, {80, 80}), {}),
           *gifts, "CloseBtn");
  return &root->gameObject();
}

}  // namespace content::engagement
