// Every row of the interstitial waterfalls, with its loads, requests and
// delays, on the simulated networks.
#include "AdRig.h"
#include "game/ads/AdScript.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "platform/core/Object.h"

namespace adtest {
namespace {

using tr::AdNetworkId;
using tr::AdPlacement;
using tr::AdReadiness;

// Fixture that calls the waterfall methods directly, past the gate and its cooldown. House adverts
// are on, and VideoNet has been started and is ready unless a test says otherwise.
class InterstitialWaterfallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.config->internalAdsActive = 1;
    rig.ShowMenuPage();  // VideoNet starts there
  }
  void VideoNet(AdReadiness readiness) {
    rig.Networks().SetReadiness(AdNetworkId::VideoNet, AdPlacement::Interstitial, readiness);
  }
  bool HouseAdvertUp() const { return rig.director->internalAdPopup->activeSelf(); }
  AdRig rig;
};

// The checks at 21.3 s and 21.6 s lie on either side of 21.43 s. With no AdMob object VideoNet
// shows at once, and the AdMob request is put off so that an advert is there for a later attempt.
TEST_F(InterstitialWaterfallTest, AdmobLedWithoutObjectShowsVideoNetAndRequestsAdmobAfterTheDelayOver14) {
  rig.director->AdtoAdDelay = 30;  // 30 / 1.4 = 21.43 s
  rig.ClearTrace();
  rig.director->Priority_Admob();
  EXPECT_TRUE(rig.Saw("videonet interstitial show"));
  rig.Seconds(21.3);
  EXPECT_FALSE(rig.Saw("admob interstitial request"));
  rig.Seconds(0.3);
  EXPECT_TRUE(rig.Saw("admob interstitial request"));
}

TEST_F(InterstitialWaterfallTest, AdmobLedWithoutObjectFallsToIronSourceThenHouseAdvertAfter2s) {
  // The delayed AdMob request would come after 100 / 1.4, about 71 s, and the test runs for about
  // 4 s.
  rig.director->AdtoAdDelay = 100;  // no AdMob object arrives during the test
  VideoNet(AdReadiness::NotReady);
  rig.LoadIronSource();
  rig.ClearTrace();
  rig.director->Priority_Admob();
  EXPECT_TRUE(rig.Saw("ironsource interstitial show"));

  rig.Seconds(2);  // the shown ironSource advert closes
  // With ironSource no longer ready, the whole row is empty, and the house advert comes 2 s later:
  // not yet at 1.9 s, up at 2.1 s.
  rig.Networks().SetReadiness(AdNetworkId::IronSource, AdPlacement::Interstitial, AdReadiness::NotReady);
  rig.ClearTrace();
  rig.director->Priority_Admob();
  EXPECT_TRUE(rig.Saw("ironsource interstitial request")) << "nothing ready: ironSource is asked to load";
  rig.Seconds(1.9);
  EXPECT_FALSE(HouseAdvertUp());
  rig.Seconds(0.2);
  EXPECT_TRUE(HouseAdvertUp());
}

// Showing the AdMob advert uses it up, so its loaded flag falls. As VideoNet could not follow,
// ironSource is asked to load in the same call.
TEST_F(InterstitialWaterfallTest, AdmobShownLoadsIronSourceWhenVideoNetIsNotReady) {
  VideoNet(AdReadiness::NotReady);
  rig.LoadAdmob();
  rig.ClearTrace();
  rig.director->Priority_Admob();
  EXPECT_TRUE(rig.Saw("admob interstitial show"));
  EXPECT_TRUE(rig.Saw("ironsource interstitial request"));
  EXPECT_FALSE(AdScript::isAdmobInterstitialAdLoaded);
}

TEST_F(InterstitialWaterfallTest, AdmobObjectNotLoadedHousesOffShowsNothingAndNeverTriesIronSource) {
  rig.config->internalAdsActive = 0;
  VideoNet(AdReadiness::NotReady);
  rig.Networks().SetReadiness(AdNetworkId::AdMob, AdPlacement::Interstitial, AdReadiness::NotReady);
  // The request still creates an AdMob object, though its advert is not ready. That puts the
  // attempt on a different row from having no object at all, and on this row the loaded ironSource
  // advert is passed over.
  rig.LoadAdmob();
  rig.LoadIronSource();
  rig.ClearTrace();
  rig.director->Priority_Admob();
  rig.Seconds(3);
  for (const std::string& e : rig.AdEvents()) EXPECT_EQ(e.find("show"), std::string::npos) << e;
  EXPECT_FALSE(HouseAdvertUp());
}

TEST_F(InterstitialWaterfallTest, VideoNetLedShowsIronSourceInItsPlaceAndTheNextIronSourceLedSkipsIt) {
  // The delay is halved as a whole number, so 31 gives 15 s and not 15.5 s. The checks at 14.9 s
  // and 15.1 s tell the two apart.
  rig.director->AdtoAdDelay = 31;  // half the delay: 15 s
  VideoNet(AdReadiness::NotReady);
  rig.LoadIronSource();
  rig.ClearTrace();
  rig.director->Priority_VideoNet();
  EXPECT_TRUE(rig.Saw("ironsource interstitial show"));
  EXPECT_TRUE(AdScript::shownIronSourceAlterToVideoNet);
  rig.Seconds(14.9);
  EXPECT_FALSE(rig.Saw("admob interstitial request"));
  rig.Seconds(0.2);
  EXPECT_TRUE(rig.Saw("admob interstitial request"));

  // The first ironSource advert has been shown, so another is loaded. The skip below therefore
  // comes from the flag and not from a missing advert, and AdMob, requested at 15 s, shows in its
  // place.
  rig.LoadIronSource();
  rig.ClearTrace();
  rig.director->Priority_IronSourceAds();
  EXPECT_FALSE(rig.Saw("ironsource interstitial show")) << "skipped once, even though ready";
  EXPECT_FALSE(AdScript::shownIronSourceAlterToVideoNet);
  EXPECT_TRUE(rig.Saw("admob interstitial show"));
  rig.Seconds(2);
  rig.ClearTrace();
  // The flag was cleared by the skipped turn, and the advert passed over then is still loaded, so
  // ironSource leads again.
  rig.director->Priority_IronSourceAds();
  EXPECT_TRUE(rig.Saw("ironsource interstitial show"));
}

TEST_F(InterstitialWaterfallTest, VideoNetLedFallsToTheHouseAdvertAtOnce) {
  VideoNet(AdReadiness::NotReady);
  rig.director->Priority_VideoNet();
  // A single frame is enough here, unlike the rows that wait 1 s or 2 s for the house advert.
  rig.Frames(1);
  EXPECT_TRUE(HouseAdvertUp());
}

// House adverts need the value 1, so 2 turns them off just as 0 does. Half the delay of 4 would be
// 2 s, and no AdMob request has come after 3 s, so this row schedules none.
TEST_F(InterstitialWaterfallTest, HouseAdvertsSwitchedToTwoAreNeverShownAndIronSourceSchedulesNoRequest) {
  rig.config->internalAdsActive = 2;
  rig.director->AdtoAdDelay = 4;
  VideoNet(AdReadiness::NotReady);
  rig.LoadIronSource();
  rig.ClearTrace();
  rig.director->Priority_IronSourceAds();
  EXPECT_TRUE(rig.Saw("ironsource interstitial show"));
  rig.Seconds(3);
  EXPECT_FALSE(rig.Saw("admob interstitial request"));
  rig.director->Priority_InternalAds();
  rig.director->Priority_VideoNet();
  rig.Seconds(3);
  EXPECT_FALSE(HouseAdvertUp());
}

// No ironSource advert and no AdMob object exist here, so the row ends at the house advert after 1
// s, checked at 0.9 s and 1.1 s.
TEST_F(InterstitialWaterfallTest, IronSourceLedWithoutAdmobObjectShowsTheHouseAdvertAfter1s) {
  rig.director->Priority_IronSourceAds();
  rig.Seconds(0.9);
  EXPECT_FALSE(HouseAdvertUp());
  rig.Seconds(0.2);
  EXPECT_TRUE(HouseAdvertUp());
}

// With house adverts off, the loaded AdMob advert takes the turn. It is then used up, so the
// second call goes on to VideoNet.
TEST_F(InterstitialWaterfallTest, HouseAdvertLedFallsToAdmobThenVideoNetWhenHousesAreOff) {
  rig.config->internalAdsActive = 0;
  rig.LoadAdmob();
  rig.ClearTrace();
  rig.director->Priority_InternalAds();
  EXPECT_TRUE(rig.Saw("admob interstitial show"));
  rig.Seconds(2);
  rig.ClearTrace();
  rig.director->Priority_InternalAds();
  EXPECT_TRUE(rig.Saw("videonet interstitial show"));
}

TEST_F(InterstitialWaterfallTest, AFailedAdmobLoadIsNeverRequestedAgain) {
  rig.Networks().SetReadiness(AdNetworkId::AdMob, AdPlacement::Interstitial, AdReadiness::FailsToLoad);
  rig.LoadAdmob();
  EXPECT_TRUE(rig.Saw("admob interstitial failed"));
  // The network could load again from here on, so the missing request is the director's own doing.
  // Both ways of asking are tried, the direct request and the general initialisation.
  rig.Networks().SetReadiness(AdNetworkId::AdMob, AdPlacement::Interstitial, AdReadiness::Ready);
  rig.ClearTrace();
  rig.director->RequestInterstitialAds();
  rig.director->InitializeAllAds();
  rig.Frames(1);
  EXPECT_FALSE(rig.Saw("admob interstitial request"));
}

// The destroy 10 s after a show takes the advert that was shown, not the one requested since.
TEST_F(InterstitialWaterfallTest, TheDestroyAfterAShowTakesTheShownAdvert) {
  rig.LoadAdmob();
  // The test keeps its own shared pointer, because the director replaces its one with the next
  // request and the old advert could not be examined otherwise.
  std::shared_ptr<tr::AdMobInterstitial> shown = rig.director->interstitial;
  rig.director->ShowAdmobAdd();
  rig.Seconds(2);
  rig.LoadAdmob();
  std::shared_ptr<tr::AdMobInterstitial> next = rig.director->interstitial;
  ASSERT_NE(shown, next);
  // 2 s, one frame and 8.2 s take the time just past 10 s after the show. The newer advert must
  // come through this still loaded, or a later attempt would find nothing to show.
  rig.Seconds(8.2);
  EXPECT_TRUE(shown->IsDestroyed());
  EXPECT_FALSE(next->IsDestroyed());
  EXPECT_TRUE(next->IsLoaded());
}

}  // namespace
}  // namespace adtest
