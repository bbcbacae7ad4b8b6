#include "content/engagement/EngagementPages.h"
#include "content/level/LevelUiKit.h"
#include "game/engagement/SharePopUp.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::engagement {

using levelui::At;

tr::Object* BuildSharePopup(tr::World& world, tr::Object& canvas) {
  tr::Object* root = levelui::Group(world, canvas, "SharePopup", levelui::Fill());
  auto* share = root->AddComponent<SharePopUp>();
  share->Bg = levelui::Panel(world, *root, "Bg", levelui::Fill(), kPopupBackdrop);
  tr::Object& card = levelui::Panel(world, *root, "Popup", At({0.5f, 0.5f}, {0, 0}, {720, 420}), levelui::kCard)->gameObject();
  share->popup = &card;
  levelui::Label(world, card, "Title", "TELL YOUR FRIENDS", At({0.5f, 1}, {0, -50}, {640, 60}), 38, levelui::kAccent);
  share->shareDescription = levelui::Label(world, card, "Description", "", At({0.5f, 0.5f}, {0, 30}, {640, 120}), 28);
  levelui::MakeButton(world, card, "ShareButton", "SHARE", At({0.5f, 0}, {-150, 70}, {260, 84}), {{share, "ShareYes"}});
  levelui::MakeButton(world, card, "CloseButton", "LATER", At({0.5f, 0}, {150, 70}, {260, 84}), {{share, "ShareClose"}});
  return root;
}

}  // namespace content::engagement
