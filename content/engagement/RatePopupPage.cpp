/*
 * Builds the popup that asks for a star rating, on the frame shared with the share popup.
 * RatePopUp sits on the frame's root and is handed the parts it works with: backdrop, card,
 * description, the lit image of each star and two of the buttons. Taps come back to it by method
 * name, with the star's number as the argument of StarClicked.
 */
#include <string>

#include "content/WidgetKit.h"
#include "content/engagement/EngagementPages.h"
#include "content/menu/MenuPages.h"
#include "game/engagement/RatePopUp.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content::engagement {

namespace {

using levelui::At;

constexpr int kStarCount = 5;
constexpr float kStarSpacing = 110;
constexpr tr::Color kUnlitStar{0.30f, 0.33f, 0.40f, 1};
constexpr tr::Color kLitStar{1, 0.80f, 0.15f, 1};

// A star button: its grey face takes the tap, the gold image over it is the lit star.
tr::Object* BuildStar(tr::World& world, tr::Object& row, RatePopUp& rate, int number) {
  // Centres the row on its middle star: (5 + 1) / 2 = 3, so stars 1 to 5 sit at -220, -110, 0, 110
  // and 220.
  float x = (static_cast<float>(number) - (kStarCount + 1) / 2.0f) * kStarSpacing;
  tr::Image* face =
      levelui::Panel(world, row, "Star" + std::to_string(number), At({0.5f, 0.5f}, {x, 0}, {90, 90}), kUnlitStar);
  auto* button = face->gameObject().AddComponent<tr::Button>();
  button->targetGraphic = face;
  menu::Bind(*button, &rate, "StarClicked", tr::Value(number));
  tr::Image* lit = levelui::Panel(world, face->gameObject(), "Lit", At({0.5f, 0.5f}, {0, 0}, {76, 76}), kLitStar);
  // The lit image lies over the face, so it must not catch the tap meant for the button.
  lit->raycastTarget = false;
  levelui::Label(world, face->gameObject(), "Number", std::to_string(number), levelui::Fill(), 34,
                 {0.1f, 0.1f, 0.1f, 1});
  return &lit->gameObject();
}

}  // namespace

tr::Object* BuildRatePopup(tr::World& world, tr::Object& canvas) {
  PopupFrame frame = BuildPopupFrame(world, canvas, "RatePopup", "ENJOYING THE RIDE?", {760, 480});
  auto* rate = frame.root->AddComponent<RatePopUp>();
  rate->Bg = frame.backdrop;
  rate->popup = frame.card;
  tr::Object& card = *frame.card;
  rate->rateDescription = levelui::Label(world, card, "Description", "", At({0.5f, 1}, {0, -130}, {680, 80}), 26);
  tr::Object* row = levelui::Group(world, card, "Stars", At({0.5f, 0.5f}, {0, -10}, {600, 100}));
  // Pushed in order, so star n is stars[n - 1], while StarClicked receives n itself.
  for (int number = 1; number <= kStarCount; ++number) rate->stars.push_back(BuildStar(world, *row, *rate, number));
  rate->tapToContinueBtn = &levelui::MakeButton(world, card, "TapToContinue", "CONTINUE",
                                                At({0.5f, 0}, {0, 70}, {300, 84}), {{rate, "RateClose"}})
                                ->gameObject();
  // Fills the same rectangle as the continue button, so the two must not show together.
  rate->rateBtn = &levelui::MakeButton(world, card, "RateButton", "RATE NOW", At({0.5f, 0}, {0, 70}, {300, 84}),
                                       {{rate, "RateYes"}})
                       ->gameObject();
  levelui::MakeButton(world, card, "Close", "X", At({1, 1}, {-40, -40}, {64, 64}), {{rate, "RateClose"}});
  return frame.root;
}

}  // namespace content::engagement
