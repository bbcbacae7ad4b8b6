/*
 * Holds the frame common to the engagement popups and the share popup built on it. BuildPopupFrame
 * returns the root, backdrop and card; the page builder then adds its component to the root, hands
 * it those parts and fills the card.
 */
#include "content/WidgetKit.h"
#include "content/engagement/EngagementPages.h"
#include "game/engagement/SharePopUp.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::engagement {

using levelui::At;

// Backdrop and card are siblings below a root that fills the canvas, so either can change without
// touching the other. The title is 80 narrower than the card: one 720 wide gets a title of 640,
// with 40 free on each side.
PopupFrame BuildPopupFrame(tr::World& world, tr::Object& canvas, const std::string& name, const std::string& title,
                           tr::Vec2 cardSize) {
  tr::Object* root = levelui::Group(world, canvas, name, levelui::Fill());
  tr::Image* backdrop = levelui::Panel(world, *root, "Bg", levelui::Fill(), kPopupBackdrop);
  tr::Object& card =
      levelui::Panel(world, *root, "Popup", At({0.5f, 0.5f}, {0, 0}, cardSize), levelui::kCard)->gameObject();
  levelui::Label(world, card, "Title", title, At({0.5f, 1}, {0, -50}, {cardSize.x - 80, 60}), 38, levelui::kAccent);
  return {root, backdrop, &card};
}

tr::Object* BuildSharePopup(tr::World& world, tr::Object& canvas) {
  PopupFrame frame = BuildPopupFrame(world, canvas, "SharePopup", "TELL YOUR FRIENDS", {720, 420});
  auto* share = frame.root->AddComponent<SharePopUp>();
  share->Bg = frame.backdrop;
  share->popup = frame.card;
  tr::Object& card = *frame.card;
  share->shareDescription = levelui::Label(world, card, "Description", "", At({0.5f, 0.5f}, {0, 30}, {640, 120}), 28);
  levelui::MakeButton(world, card, "ShareButton", "SHARE", At({0.5f, 0}, {-150, 70}, {260, 84}), {{share, "ShareYes"}});
  levelui::MakeButton(world, card, "CloseButton", "LATER", At({0.5f, 0}, {150, 70}, {260, 84}),
                      {{share, "ShareClose"}});
  return frame.root;
}

}  // namespace content::engagement
