/*
 * Runs the rate prompt from opening to hiding. Start fills in the text and hides both buttons,
 * enabling plays the entrance with the stars unlit, and a star click decides which button appears.
 * Both ways out end in RateClose, which shrinks the panel and has HideSelf called later.
 */
#include "game/engagement/RatePopUp.h"

#include <algorithm>

#include "game/ads/AdScript.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/engagement/PopupMotion.h"
#include "game/state/SceneSteps.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void RatePopUp::Start() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  if (rateDescription) rateDescription->text = (config ? config->RateDescriptionText : std::string()) + " ";
  SceneSteps::SetShown(tapToContinueBtn, false);
  SceneSteps::SetShown(rateBtn, false);
}

// A close still under way when it reopens must not hide it.
void RatePopUp::OnEnable() {
  CancelInvoke("HideSelf");
  PopupMotion::PlayIn(Bg, popup);
  for (tr::Object* star : stars) SceneSteps::SetShown(star, false);
}

// Closing leaves the panel at zero size, and the entrance grows it back to the scale it had, so
// that scale must be restored between showings.
void RatePopUp::OnDisable() { PopupMotion::ResetScale(popup); }

// Stars past the index stay as they are: choosing 5, then 2, keeps five lit.
void RatePopUp::StarClicked(int index) {
  // With the limit at 4, index 4 shows the rate button and 3 the continue button. The other one is
  // hidden each time, so a changed choice swaps them.
  bool high = index >= kHighRating;
  SceneSteps::SetShown(high ? tapToContinueBtn : rateBtn, false);
  SceneSteps::SetShown(high ? rateBtn : tapToContinueBtn, true);
  auto count = static_cast<int>(stars.size());
  if (index > count)
    tr::Log::Warn("StarClicked(" + std::to_string(index) + ") with " + std::to_string(count) +
                  " stars; lighting them all");
  // Index 7 with five stars lights min(7, 5) = 5; zero or less lights none.
  for (int i = 0; i < std::min(index, count); ++i) SceneSteps::SetShown(stars[static_cast<size_t>(i)], true);
}

void RatePopUp::RateYes() {
  if (AdScript::_instance) AdScript::_instance->RateApp();
  RateClose();
}

void RatePopUp::RateClose() { PopupMotion::Close(*this, popup); }

// Called 0.3 s after closing starts, when the 0.2 s shrink is over. PopupMotion::Close and the
// CancelInvoke in OnEnable use this name as a string, so all must change together.
void RatePopUp::HideSelf() { gameObject().SetActive(false); }

TR_REGISTER(RatePopUp, tr::Component) {
  r.Field("Bg", &RatePopUp::Bg);
  r.Field("popup", &RatePopUp::popup);
  r.Field("rateDescription", &RatePopUp::rateDescription);
  r.Field("stars", &RatePopUp::stars);
  r.Field("tapToContinueBtn", &RatePopUp::tapToContinueBtn);
  r.Field("rateBtn", &RatePopUp::rateBtn);
  r.Op("StarClicked", &RatePopUp::StarClicked);
  r.Op("RateYes", &RatePopUp::RateYes);
  r.Op("RateClose", &RatePopUp::RateClose);
  r.Op("HideSelf", &RatePopUp::HideSelf);
}
