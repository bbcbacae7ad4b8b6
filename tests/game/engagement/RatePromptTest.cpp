// The rate prompt: the star rules, the rate link and the flag that keeps the
// prompt and the menu's rate buttons away once the player has rated.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <vector>

#include "EngagementRig.h"
#include "content/engagement/EngagementPages.h"
#include "game/ads/AdScript.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/engagement/RatePopUp.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engagementtest {
namespace {

class RatePromptTest : public ::testing::Test {
 protected:
  // The director may refuse, when offline or once the player has rated, so a test that cares must
  // check whether the popup is active afterwards.
  void Open() {
    rig.director->ShowRatePopup();
    rig.Play(1.0 / 60);
  }
  // A star counts as lit only while its parents are active too, so this has to be read before the
  // popup closes.
  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (tr::Object* star : rig.rate->stars) lit.push_back(star->activeInHierarchy());
    return lit;
  }
  EngagementRig rig;
};

TEST_F(RatePromptTest, StarRules) {
  struct Case {
    std::initializer_list<int> taps;
    bool rateButton;  // else the continue button
    std::vector<bool> lit;
  };
  // The outer braces are for std::array and the next pair for the plain array inside it.
  const std::array<Case, 6> cases{{
      {{4}, true, {true, true, true, true, false}},
      {{4, 3}, false, {true, true, true, true, false}},  // the fourth star stays lit
      {{5, 2}, false, {true, true, true, true, true}},
      {{1}, false, {true, false, false, false, false}},
      {{9}, true, {true, true, true, true, true}},  // past the stars: all of them, no crash
      {{0}, false, {false, false, false, false, false}},
  }};
  // The cases share one rig, so each must leave the popup closed and unrated. Pressing the rate
  // button here would stop the director from opening it for the next case.
  for (const Case& c : cases) {
    Open();
    for (int tap : c.taps) rig.rate->StarClicked(tap);
    EXPECT_EQ(rig.rate->rateBtn->activeInHierarchy(), c.rateButton) << *c.taps.begin();
    EXPECT_EQ(rig.rate->tapToContinueBtn->activeInHierarchy(), !c.rateButton) << *c.taps.begin();
    EXPECT_EQ(Lit(), c.lit) << *c.taps.begin();
    rig.rate->RateClose();
    // Half a second outlasts the closing animation, which ends between 0.25 and 0.35 seconds, so
    // the next case opens a popup that is fully closed.
    rig.Play(0.5);
  }
}

TEST_F(RatePromptTest, RatingOpensTheStorePageOnceAndForGood) {
  Open();
  rig.rate->StarClicked(5);
  rig.rate->rateBtn->GetComponent<tr::Button>()->Press();
  EXPECT_EQ(rig.asked.links, std::vector<std::string>{rig.director->gameLink});
  EXPECT_EQ(GameEnumsData::isRadeDone(), 1);
  // 15 frames are too few for the shrink to finish; the 6 added below, 21 in all, are enough.
  rig.Play(0.25);
  EXPECT_TRUE(rig.rate->gameObject().activeSelf());  // shrinking
  rig.Play(0.1);
  EXPECT_FALSE(rig.rate->gameObject().activeSelf());
  Open();
  EXPECT_FALSE(rig.rate->gameObject().activeSelf());  // the director no longer opens it
}

TEST_F(RatePromptTest, ClosingWithoutRatingLetsItOpenAgain) {
  Open();
  rig.rate->StarClicked(2);
  rig.rate->tapToContinueBtn->GetComponent<tr::Button>()->Press();
  rig.Play(0.4);
  EXPECT_FALSE(rig.rate->gameObject().activeSelf());
  EXPECT_EQ(rig.store.GetInt("ratedone"), 0);
  // This is the stronger check: a missing key and a stored 0 both read as 0.
  EXPECT_FALSE(rig.store.HasKey("ratedone"));
  Open();
  EXPECT_TRUE(rig.rate->gameObject().activeSelf());
}

TEST_F(RatePromptTest, EachShowingStartsTransparentAndFromNothing) {
  // The second round matters most, because closing has shrunk the popup by then and opening must
  // start it over.
  for (int showing = 0; showing < 2; ++showing) {
    // Called directly and not through Open, whose extra frame would already have moved the fade
    // and the scale off zero.
    rig.director->ShowRatePopup();
    EXPECT_EQ(rig.rate->Bg->Opacity(), 0) << showing;
    EXPECT_EQ(rig.rate->popup->transform.localScale(), tr::Vec3::Zero()) << showing;
    rig.Play(0.5);
    EXPECT_GT(rig.rate->popup->transform.localScale().x, 1);  // the back-out overshoot
    // With the 0.5 seconds before it this makes 1.1, by when both the fade and the scale must have
    // settled at 1.
    rig.Play(0.6);
    EXPECT_NEAR(rig.rate->Bg->Opacity(), 1, 1e-5);
    EXPECT_NEAR(rig.rate->popup->transform.localScale().x, 1, 1e-5);
    rig.rate->RateClose();
    rig.Play(0.5);
    EXPECT_EQ(rig.rate->popup->transform.localScale(), tr::Vec3::One());  // put back for the next showing
  }
}

TEST_F(RatePromptTest, TheDescriptionEndsWithOneSpace) {
  // The config component goes on the director's own object, before the popup opens, so that its
  // text is there to be shown.
  auto* config = rig.director->gameObject().AddComponent<ZorvaneXMLReader>();
  config->RateDescriptionText = "Love the chase? Give us five stars!";
  Open();
  EXPECT_EQ(rig.rate->rateDescription->text, "Love the chase? Give us five stars! ");
}

TEST_F(RatePromptTest, OfflineTheDirectorKeepsItClosed) {
  rig.asked.online = false;
  Open();
  EXPECT_FALSE(rig.rate->gameObject().activeSelf());
}

TEST_F(RatePromptTest, ARateButtonHidesItselfOnceRated) {
  tr::Object* page = rig.engine->world().CreateObject("Page");
  tr::Object* button = rig.engine->world().CreateObject("Rate", page);
  button->AddComponent<tr::Button>();
  content::engagement::GuardRateButton(*button->GetComponent<tr::Button>());
  // Hiding and showing the parent makes the button active anew, which is when it checks whether
  // the player has rated.
  page->SetActive(false);
  page->SetActive(true);
  EXPECT_TRUE(button->activeInHierarchy());
  // Rating through the director shows that the guard follows the stored flag and not the popup's
  // button.
  rig.director->RateApp();
  EXPECT_TRUE(button->activeInHierarchy());  // until it is shown again
  page->SetActive(false);
  page->SetActive(true);
  EXPECT_FALSE(button->activeInHierarchy());
}

}  // namespace
}  // namespace engagementtest
