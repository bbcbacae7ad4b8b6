// The rewarded waterfalls row by row, the toasts, and what a watched video pays.
#include "AdRig.h"
#include "game/ads/AdScript.h"
#include "game/ads/RewardedVideoHandler.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/camera_controls/UIInputHandler.h"
#include "game/level/GameManager.h"
#include "game/menus/LevelSelection.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace adtest {
namespace {

using tr::AdNetworkId;
using tr::AdPlacement;
using tr::AdReadiness;

constexpr const char* kTryAgain = "Ads are not ready to show.Please try again.";
constexpr const char* kTapAgain = "Ads are not ready. Please Tap again.";

// One row: who is ready when the routine runs, and what it does.
struct Row {
  const char* name;
  // Becomes the single entry of rewardedAdsOrderData: 0 starts the waterfall at AdMob, 1 at
  // VideoNet, 2 at IronSource.
  int lead;
  bool admobObject;  // the menu page was shown, so AdMob's rewarded object exists
  bool admob, videoNet, ironSource;
  const char* shown;  // network shown, or null
  const char* toast;  // toast when nothing was ready, or null
  bool requests;      // an AdMob rewarded request goes out
};

// The toast text depends on the lead: an AdMob-led row that finds nothing asks to try again, the
// other two leads ask to tap again. Rows without the AdMob object expect no AdMob request. In the
// last row VideoNet is ready, yet the expected result is no show, no toast and no request.
const Row kRows[] = {
    {"admob-led, all ready", 0, true, true, true, true, "admob", nullptr, false},
    {"admob-led, videonet next", 0, true, false, true, true, "videonet", nullptr, false},
    {"admob-led, nothing", 0, true, false, false, false, nullptr, kTryAgain, true},
    {"admob-led, no object, ironsource", 0, false, false, false, true, "ironsource", nullptr, false},
    {"admob-led, no object, nothing", 0, false, false, false, false, nullptr, kTryAgain, false},
    {"videonet-led, videonet", 1, true, true, true, true, "videonet", nullptr, false},
    {"videonet-led, admob next", 1, true, true, false, true, "admob", nullptr, false},
    {"videonet-led, request then ironsource", 1, true, false, false, true, "ironsource", nullptr, true},
    {"videonet-led, nothing", 1, true, false, false, false, nullptr, kTapAgain, true},
    {"ironsource-led, ironsource", 2, true, true, true, true, "ironsource", nullptr, false},
    {"ironsource-led, admob next", 2, true, true, true, false, "admob", nullptr, false},
    {"ironsource-led, videonet next", 2, true, false, true, false, "videonet", nullptr, false},
    {"ironsource-led, nothing", 2, true, false, false, false, nullptr, kTapAgain, true},
    {"ironsource-led, no object, nothing", 2, false, false, true, false, nullptr, nullptr, false},
};

// Touches the rewarded placement alone; readiness for other placements stays as the rig set it.
void Ready(AdRig& rig, AdNetworkId network, bool ready) {
  rig.Networks().SetReadiness(network, AdPlacement::Rewarded, ready ? AdReadiness::Ready : AdReadiness::NotReady);
}

TEST(RewardedVideoTest, EveryWaterfallRow) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    // A fresh rig for each row keeps loaded videos, toasts and requests of one row out of the
    // next.
    AdRig rig;
    rig.config->rewardedAdsOrderData = {static_cast<float>(row.lead)};
    if (row.admobObject) rig.ShowMenuPage();
    else rig.director->isVideoNetAdsInitialized = true;  // VideoNet without the menu page's AdMob object
    // The director's flag and the network's own start-up are separate, so a row without the menu
    // page sets both by hand.
    if (!row.admobObject) rig.Networks().VideoNet().Initialize("1", false);
    // This request has to go out before AdMob is marked not ready below, or it would stay
    // unanswered like the later ones. The single frame gives the answer time to arrive, so the row
    // starts with a loaded AdMob video.
    if (row.admob) {
      rig.director->RequestRewardBasedVideo();
      rig.Frames(1);
    }
    Ready(rig, AdNetworkId::AdMob, false);  // later requests stay unanswered
    Ready(rig, AdNetworkId::VideoNet, row.videoNet);
    Ready(rig, AdNetworkId::IronSource, row.ironSource);
    // Drops the request made during the setup; otherwise the check on row.requests would count it
    // as one sent by ShowRewardedVideo.
    rig.ClearTrace();
    rig.director->ShowRewardedVideo();
    for (const char* network : {"admob", "videonet", "ironsource"}) {
      // The null test comes first because a std::string must not be built from a null pointer.
      // Asking about all three networks also catches a routine that shows a second video after the
      // right one.
      bool shown = row.shown && std::string(row.shown) == network;
      EXPECT_EQ(rig.Saw(std::string(network) + " rewarded show"), shown) << network;
    }
    std::vector<std::string> toasts = rig.Texts("toast");
    // Comparing the whole list fails on a repeated toast as well as on a wrong text.
    if (row.toast) EXPECT_EQ(toasts, std::vector<std::string>{row.toast});
    else EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(rig.Saw("admob rewarded request"), row.requests);
    // One press moves the shared order position from the first entry to 1, even though the list
    // here has a single entry and whether or not a video was shown.
    EXPECT_EQ(GameEnumsData::rewardedAdsOrder, 1);
  }
}

// The entry 7 matches no network, so the first press leaves no ad event and no toast, but it still
// uses up position 0. The second press reads 1 and shows VideoNet, the third reads 2 and shows
// IronSource.
TEST(RewardedVideoTest, AnUnknownOrderValueDoesNothingAndTheNextPressUsesTheNextPosition) {
  AdRig rig;
  rig.config->rewardedAdsOrderData = {7, 1, 2};
  rig.ShowMenuPage();
  rig.ClearTrace();
  rig.director->ShowRewardedVideo();
  EXPECT_TRUE(rig.AdEvents().empty());
  EXPECT_TRUE(rig.Texts("toast").empty());
  rig.director->ShowRewardedVideo();
  EXPECT_TRUE(rig.Saw("videonet rewarded show"));
  rig.Seconds(1.5);
  rig.director->ShowRewardedVideo();
  EXPECT_TRUE(rig.Saw("ironsource rewarded show"));
  // The third press used the last of the three entries, so the position is back at the start.
  EXPECT_EQ(GameEnumsData::rewardedAdsOrder, 0);
}

TEST(RewardedVideoTest, AnIronSourcePaidVideoStartsAnAdmobRequest) {
  AdRig rig;
  rig.config->rewardedAdsOrderData = {2};
  rig.ShowMenuPage();
  rig.ClearTrace();
  rig.director->ShowRewardedVideo();
  // Runs enough frames for the video to play through to its reward; the follow-up request and the
  // coins are checked after that.
  rig.Seconds(1.1);
  EXPECT_TRUE(rig.Saw("ironsource rewarded reward"));
  EXPECT_TRUE(rig.Saw("admob rewarded request"));
  // An absolute total, so it relies on the rig's store starting without coins.
  EXPECT_EQ(rig.store.GetInt("totalCoins"), 1000);
  EXPECT_EQ(rig.Texts("toast"), std::vector<std::string>{"1000 Coins successfully added."});
}

// Doubling pays the level's reward only inside a level, for a level the table has, while the window is open.
TEST(RewardedVideoTest, DoubleCoinsPaysTheLevelRewardElseTheVideoReward) {
  AdRig rig;
  EXPECT_EQ(RewardedVideoHandler::RewardNow(), 1000);
  UIInputHandler::isDoubleCoins = true;
  EXPECT_EQ(RewardedVideoHandler::RewardNow(), 1000) << "outside a level";
  tr::Object* level = rig.engine.world().CreateObject("GameManager");
  auto* manager = level->AddComponent<GameManager>();
  // With the manager in _instance the same open window now pays from the level's table instead of
  // the flat 1000.
  GameManager::_instance = manager;
  manager->levelReward = {100, 300};
  // Level numbers count from 1 and the table from 0, so level 2 reads the second entry, 300. Level
  // 3 below would need a third entry, and the reward falls back to 1000.
  LevelSelection::levelNumber = 2;
  EXPECT_EQ(RewardedVideoHandler::RewardNow(), 300);
  LevelSelection::levelNumber = 3;
  EXPECT_EQ(RewardedVideoHandler::RewardNow(), 1000) << "past the end of the reward table";
  LevelSelection::levelNumber = 2;
  UIInputHandler::isDoubleCoins = false;
  EXPECT_EQ(RewardedVideoHandler::RewardNow(), 1000) << "the window has closed";
  UIInputHandler::isDoubleCoins = true;
  rig.ClearTrace();
  // Calls the success handler directly, without a video, to show that the payout uses the same
  // figure as RewardNow.
  RewardedVideoHandler::_instance->Video_SuccessEvent();
  EXPECT_EQ(rig.Texts("toast"), std::vector<std::string>{"300 Coins successfully added."});
  // These statics outlive the rig, while the manager belongs to its world. Left set, the pointer
  // would dangle into later tests.
  GameManager::_instance = nullptr;
  LevelSelection::levelNumber = 1;
}

TEST(RewardedVideoTest, AClosedAdmobVideoClearsTheRequestAndAsksForTheNext) {
  AdRig rig;
  rig.config->rewardedAdsOrderData = {0};
  rig.ShowMenuPage();
  rig.director->RequestRewardBasedVideo();
  rig.Frames(1);
  // The first request is wiped from the trace here, so the request seen at the end must have been
  // made after the show.
  rig.ClearTrace();
  rig.director->ShowRewardedVideo();
  rig.Seconds(1.1);
  EXPECT_TRUE(rig.Saw("admob rewarded reward"));
  EXPECT_TRUE(rig.Saw("admob rewarded closed"));
  EXPECT_TRUE(rig.Saw("admob rewarded request"));
  // The flag describes the follow-up request by now, not the one whose video was just watched.
  EXPECT_TRUE(rig.director->admobRewardedAdRequested);
}

}  // namespace
}  // namespace adtest
