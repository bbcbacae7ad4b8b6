// The page reaction and the interstitial gate: analytics texts, network
// preparation at level start, held-back attempts, the cooldown, the order
// positions; and the one-director rule.
#include "AdRig.h"
#include "game/ads/AdScript.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace adtest {
namespace {

// Fixture with the plain order 0, 1, 2, 3, house adverts on and no configured delay between
// adverts. Each test gets a new rig, whose constructor resets the class-wide counters, so tests
// may write those directly.
class AdGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.config->adsOrderData = {0, 1, 2, 3};
    rig.config->internalAdsActive = 1;
    rig.director->AdtoAdDelay = 0;
    rig.ShowMenuPage();
  }
  AdRig rig;
};

// The event text is a prefix, the page's name and the level number run together, so page menu with
// level 7 gives "Start My_Menu7".
TEST_F(AdGateTest, EveryPageSendsItsEventAndOthersNone) {
  struct Case {
    myPage page;
    const char* event;
  };
  const Case cases[] = {
      {myPage::menu, "Start My_Menu7"},
      {myPage::upgrade, "Start My_Upgrade7"},
      {myPage::levelSelection, "Start My_Levelselection7"},
      {myPage::inGame, "Start My_InGame7"},
      {myPage::levelComplete, "Complete My_LevelComplete7"},
      {myPage::levelFail, "Fail My_LevelFail7"},
      {myPage::PrelevelFail, "Fail My_PreLevelFail7"},
      {myPage::withoutChainLevelComplete, "Complete My_LevelCompleteWithoutChain7"},
      {myPage::withoutChainLevelFail, "Fail My_LevelFailWithoutChain7"},
  };
  for (const Case& c : cases) {
    rig.ClearTrace();
    rig.director->RunActions(c.page, 7);
    // An assertion rather than an expectation, because the next line reads element 0 and must not
    // run on an empty list.
    ASSERT_EQ(rig.Texts("analytics").size(), 1u) << c.event;
    EXPECT_EQ(rig.Texts("analytics")[0], c.event);
  }
  rig.ClearTrace();
  // 42 is no listed page, so the director has to take the path that sends nothing.
  rig.director->RunActions(static_cast<myPage>(42), 7);
  EXPECT_TRUE(rig.Texts("analytics").empty());
}

// Each attempt moves the order on by one, 0, 1, 2, 3 and back to 0. Position 3 is the house
// advert, which shows in its popup, so it is checked there and not among the network events.
TEST_F(AdGateTest, Order0123LeadsWithEachNetworkInTurnThenAdmobAgain) {
  rig.LoadAdmob();
  rig.LoadIronSource();
  const char* expected[] = {"admob interstitial show", "videonet interstitial show", "ironsource interstitial show"};
  for (const char* show : expected) {
    rig.ClearTrace();
    rig.director->ShowAd();
    EXPECT_TRUE(rig.Saw(show)) << show;
    rig.Seconds(1.5);  // the advert closes and the 1-second cooldown ends
  }
  rig.director->ShowAd();
  rig.Seconds(1.1);
  EXPECT_TRUE(rig.director->internalAdPopup->activeSelf());
  EXPECT_EQ(GameEnumsData::adsOrder, 0);
  // The AdMob advert loaded at the start was used by the first attempt, so the second round needs
  // a new one.
  rig.LoadAdmob();
  rig.ClearTrace();
  rig.Seconds(1);
  rig.director->ShowAd();
  EXPECT_TRUE(rig.Saw("admob interstitial show"));
}

// Position 0 holds 5, which leads with no network, so nothing shows even with an AdMob advert
// loaded. The attempt still counts as made: the order goes from 0 to 1 and the gate stays closed
// at 0.5 s, inside the 1-second cooldown.
TEST_F(AdGateTest, AnUnknownOrderValueShowsNothingButClosesTheGateAndMovesOn) {
  rig.config->adsOrderData = {5, 0, 0, 0};
  rig.LoadAdmob();
  rig.ClearTrace();
  rig.director->ShowAd();
  rig.Seconds(0.5);
  EXPECT_TRUE(rig.AdEvents().empty());
  EXPECT_FALSE(rig.director->istimerShowAd);
  EXPECT_EQ(GameEnumsData::adsOrder, 1);
}

// The list has one entry and the counter points at position 2, past its end. The counter goes 2,
// 3, 0, so a short list gives empty turns instead of an earlier wrap.
TEST_F(AdGateTest, AMissingOrderPositionShowsNothingAndTheCounterStillAdvances) {
  rig.config->adsOrderData = {0};
  GameEnumsData::adsOrder = 2;
  rig.director->ShowAd();
  EXPECT_EQ(GameEnumsData::adsOrder, 3);
  // Without this wait the second attempt would fall in the cooldown and leave the counter at 3.
  rig.Seconds(1.1);
  rig.director->ShowAd();
  EXPECT_EQ(GameEnumsData::adsOrder, 0) << "the wrap is at 4 whatever the list's length";
}

TEST_F(AdGateTest, TheCooldownStopsASecondAttemptWithoutMovingTheOrder) {
  rig.director->AdtoAdDelay = 10;
  // The countdown is set along with the delay, since the delay was changed after the menu page had
  // been reported.
  rig.director->admobTimer = 10;
  rig.director->ShowAd();
  EXPECT_EQ(GameEnumsData::adsOrder, 1);
  rig.Seconds(5);
  rig.director->ShowAd();
  EXPECT_EQ(GameEnumsData::adsOrder, 1);
  // 5 s and 5.1 s make 10.1 s, just past the delay of 10. The gate is open again and the countdown
  // is back at its full value for the next advert.
  rig.Seconds(5.1);
  EXPECT_TRUE(rig.director->istimerShowAd);
  EXPECT_EQ(rig.director->admobTimer, 10);
}

// The attempt counter starts at 1 and goes up with each held attempt, 1 to 2 to 3. With a limit of
// 3 the first two attempts show nothing and leave the order at 0, and the third goes through.
TEST_F(AdGateTest, ShowAdFromIndexHoldsBackTheFirstAttempts) {
  rig.config->showAdFromIndex = "3";
  // The setting is text, and reporting the menu page again is what turns it into the director's
  // number.
  rig.ShowMenuPage();
  EXPECT_EQ(rig.director->showAdFrom_Index, 3);
  rig.LoadAdmob();
  for (int held = 0; held < 2; ++held) {
    rig.ClearTrace();
    rig.director->ShowAd();
    EXPECT_FALSE(rig.Saw("admob interstitial show"));
    EXPECT_EQ(GameEnumsData::adsOrder, 0);
  }
  EXPECT_EQ(GameEnumsData::showAdFromIndex, 3);
  rig.director->ShowAd();
  EXPECT_TRUE(rig.Saw("admob interstitial show"));
}

// Offline, the attempt counter still goes from 1 to 2, but the order stays and no cooldown starts,
// so the first attempt back online is not blocked by it.
TEST_F(AdGateTest, WithoutNetworkAnAttemptOnlyCounts) {
  rig.LoadAdmob();
  rig.SetNetwork(false);
  rig.ClearTrace();
  rig.director->ShowAd();
  EXPECT_EQ(GameEnumsData::showAdFromIndex, 2);
  EXPECT_EQ(GameEnumsData::adsOrder, 0);
  EXPECT_TRUE(rig.director->istimerShowAd);
  EXPECT_TRUE(rig.AdEvents().empty());
}

TEST_F(AdGateTest, LevelStartPreparesTheNetworkTheNextAttemptLeadsWith) {
  rig.config->showAdFromIndex = "2";
  rig.ShowMenuPage();
  rig.ClearTrace();
  rig.director->RunActions(myPage::inGame, 1);
  EXPECT_FALSE(rig.Saw("admob interstitial request")) << "held back: no first request yet";
  // Sets the counter to where one held attempt would have left it, so the next attempt would be
  // let through and the level start may prepare for it.
  GameEnumsData::showAdFromIndex = 2;
  rig.director->RunActions(myPage::inGame, 1);
  EXPECT_TRUE(rig.Saw("admob interstitial request"));
  // Position 2 of the order is ironSource, so the same page now prepares that network.
  GameEnumsData::adsOrder = 2;
  rig.ClearTrace();
  rig.director->RunActions(myPage::inGame, 1);
  EXPECT_TRUE(rig.Saw("ironsource interstitial request"));
}

TEST_F(AdGateTest, ResultPagesWaitTheirDelayBeforeTheGate) {
  rig.config->LC_delay = 2;
  // The level-fail delay is made shorter than the level-complete one. If the wrong delay were
  // used, the advert would already show at 0.5 s and the check at 1.9 s would fail.
  rig.config->LF_Delay = 0.5f;
  rig.LoadAdmob();
  rig.ClearTrace();
  rig.director->RunActions(myPage::levelComplete, 3);
  rig.Seconds(1.9);
  EXPECT_FALSE(rig.Saw("admob interstitial show"));
  rig.Seconds(0.2);
  EXPECT_TRUE(rig.Saw("admob interstitial show"));
}

// Loading the start scene again would bring a second loader. The first reader and director must
// stay the shared ones, because other code reaches them through those class-wide pointers.
TEST_F(AdGateTest, ASecondLoaderStartMakesNoSecondDirector) {
  tr::Object* again = rig.engine.world().CreateObject("Loader");
  again->AddComponent<ZorvaneXMLReader>();
  again->AddComponent<AdScript>();
  // A frame passes before the count, so the second loader's start-up and any removal it asks for
  // are done.
  rig.Frames(1);
  EXPECT_EQ(AdScript::_instance, rig.director);
  EXPECT_EQ(ZorvaneXMLReader::mee, rig.config);
  std::vector<tr::Component*> directors;
  rig.engine.world().ComponentsOfClass(AdScript::StaticClass(), directors, true);
  EXPECT_EQ(directors.size(), 1u);
}

}  // namespace
}  // namespace adtest
