/*
 * Builds a nearly opaque overlay that fills the canvas, with a centred card holding the title, the
 * policy text and two buttons. The PrivacyPolicy component sits on the overlay's own object, and
 * the buttons reach it by method name, CloseMe for accepting and CloseApp for leaving, so both
 * strings must match what that component offers. The caller gets the overlay's object, the root of
 * the whole page.
 */
#include "content/WidgetKit.h"
#include "content/engagement/EngagementPages.h"
#include "game/engagement/PrivacyPolicy.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::engagement {

namespace {

using levelui::At;

constexpr const char* kPolicyText =
    "Tether Rush keeps your progress, coins and settings on this device. "
    "When you are online it fetches its advert settings and may show adverts "
    "from our partners, who can use an advertising identifier. Anonymous play "
    "events (levels started, finished or failed) help us improve the game. "
    "Nothing you type is sent anywhere.";

}  // namespace

tr::Object* BuildPrivacyPage(tr::World& world, tr::Object& canvas) {
  tr::Image* overlay =
      levelui::Panel(world, canvas, "PrivacyPolicyPage", levelui::Fill(), {0.02f, 0.03f, 0.06f, 0.96f});
  tr::Object& page = overlay->gameObject();
  auto* policy = page.AddComponent<PrivacyPolicy>();
  tr::Object& card =
      levelui::Panel(world, page, "Card", At({0.5f, 0.5f}, {0, 0}, {860, 520}), levelui::kCard)->gameObject();
  levelui::Label(world, card, "Title", "PRIVACY POLICY", At({0.5f, 1}, {0, -50}, {760, 60}), 40, levelui::kAccent);
  tr::Text* body = levelui::Label(world, card, "Body", kPolicyText, At({0.5f, 0.5f}, {0, 30}, {760, 260}), 26);
  body->alignment = tr::TextAnchor::UpperLeft;
  // With the centres 150 either side of the card's middle and a width of 260, the two buttons
  // stand 40 apart.
  levelui::MakeButton(world, card, "Accept", "ACCEPT", At({0.5f, 0}, {150, 70}, {260, 84}), {{policy, "CloseMe"}});
  levelui::MakeButton(world, card, "Leave", "LEAVE", At({0.5f, 0}, {-150, 70}, {260, 84}), {{policy, "CloseApp"}});
  return &page;
}

}  // namespace content::engagement
