// House adverts in random and document order with their fallbacks, the tap
// table, the more-games icons and popup, and the menu advert.
#include <algorithm>

#include "AdRig.h"
#include "game/ads/AdScript.h"
#include "game/ads/InternalAdHandler.h"
#include "game/ads/MoreGamesIcon.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace adtest {
namespace {

// Fixture with a house-advert handler on a popup of its own, apart from the plain popup object the
// rig gives the director. Tests fill in the pictures and captions.
class HouseAdvertTest : public ::testing::Test {
 protected:
  HouseAdvertTest() {
    tr::World& world = rig.engine.world();
    popup = world.CreateObject("InternalAdPopup");
    // The popup is hidden before the handler is added, so no picture is chosen until ShowOnce
    // makes it active.
    popup->SetActive(false);
    handler = popup->AddComponent<InternalAdHandler>();
    handler->internalAd = world.CreateObject("Picture", popup)->AddComponent<tr::Image>();
    handler->motivationalText = world.CreateObject("Caption", popup)->AddComponent<tr::Text>();
  }
  // Adds pictures with a caption for the first few only. Fewer captions than pictures gives a
  // handler that must cope with a missing one.
  void Pictures(int count, int captions) {
    for (int i = 0; i < count; ++i) {
      handler->internalAdSprites.push_back(tr::AssetLibrary::Get().Picture("house test " + std::to_string(i)));
      if (i < captions) handler->motivationsTextStr.push_back("caption " + std::to_string(i));
    }
  }
  // Shows the popup once and says which picture it shows (-1: none).
  int ShowOnce() {
    // Activating the popup is what makes the handler choose a picture, so hiding it again below is
    // needed for the next call to count as a new showing.
    popup->SetActive(true);
    int shown = -1;
    for (std::size_t i = 0; i < handler->internalAdSprites.size(); ++i) {
      if (handler->internalAd->sprite == handler->internalAdSprites[i]) shown = static_cast<int>(i);
    }
    // Cleared so that a later showing that sets no picture gives -1 and not the previous index.
    handler->internalAd->sprite = nullptr;
    popup->SetActive(false);
    return shown;
  }
  AdRig rig;
  tr::Object* popup = nullptr;
  InternalAdHandler* handler = nullptr;
};

// The order after the first picture is random, so the four results are sorted and compared as a
// set. The handler lists the indices shown in the running cycle; after the fifth showing the list
// holds one entry again.
TEST_F(HouseAdvertTest, RandomModeShowsEveryPictureOnceACycleStartingWithTheFirst) {
  Pictures(4, 4);
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) shown.push_back(ShowOnce());
  EXPECT_EQ(shown[0], 0);
  std::vector<int> sorted = shown;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
  ShowOnce();
  EXPECT_EQ(handler->showIndexList.size(), 1u) << "the fifth starts a new cycle";
}

TEST_F(HouseAdvertTest, RandomModeSkipsThisGamesOwnPictureAndWrapsPastTheEnd) {
  Pictures(3, 3);
  // The running index starts at 0, which is now this game's own picture, so the handler moves on
  // to 1.
  handler->currentGameIndex = 0;
  EXPECT_EQ(ShowOnce(), 1);
  handler->currentGameIndex = 2;
  InternalAdHandler::internalAdIndex = 2;
  // Empties the cycle's list, so the picture shown above cannot influence the second case. Index 2
  // is then skipped as the game's own, and the one after it, 3, is past the end and becomes 0.
  handler->showIndexList.clear();
  EXPECT_EQ(ShowOnce(), 0) << "the next index after the last picture is the first";
}

// The list may name a picture twice in one round: 0 appears two times and is shown two times. The
// fifth showing returns to the first entry, 2.
TEST_F(HouseAdvertTest, DocumentOrderShowsTheListedPicturesThenStartsAgain) {
  Pictures(3, 3);
  rig.config->InternalAdsShowFromXML = 1;
  rig.config->internalAdsOrderData = {2, 0, 1, 0};
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) shown.push_back(ShowOnce());
  EXPECT_EQ(shown, (std::vector<int>{2, 0, 1, 0, 2}));
}

// Entry 9 names none of the three pictures, so the running index decides instead. It goes from 1
// to 2 and then back to 0, and a value already out of range, such as 7, also shows picture 0.
TEST_F(HouseAdvertTest, DocumentEntryNamingNoPictureFallsBackToTheRunningIndex) {
  Pictures(3, 3);
  rig.config->InternalAdsShowFromXML = 1;
  rig.config->internalAdsOrderData = {9, 9};
  InternalAdHandler::internalAdIndex = 1;
  EXPECT_EQ(ShowOnce(), 1);
  EXPECT_EQ(InternalAdHandler::internalAdIndex, 2);
  EXPECT_EQ(ShowOnce(), 2);
  EXPECT_EQ(InternalAdHandler::internalAdIndex, 0);
  InternalAdHandler::internalAdIndex = 7;  // past the end: wraps
  EXPECT_EQ(ShowOnce(), 0);
}

// With no pictures, both modes must leave the image unset instead of indexing an empty list.
TEST_F(HouseAdvertTest, ZeroPicturesShowNothingAndMissingCaptionsAreEmpty) {
  EXPECT_EQ(ShowOnce(), -1);
  rig.config->InternalAdsShowFromXML = 1;
  rig.config->internalAdsOrderData = {0};
  EXPECT_EQ(ShowOnce(), -1);
  rig.config->InternalAdsShowFromXML = 0;
  Pictures(2, 0);
  // The old text shows that a missing caption is written as empty and not simply left alone.
  handler->motivationalText->text = "stale";
  ShowOnce();
  EXPECT_EQ(handler->motivationalText->text, "");
}

// The list shows picture 17 first and 8 second. A tap on 17 is counted but opens nothing, as the
// link table ends at 15; a tap on 8 opens the link it shares with index 2.
TEST_F(HouseAdvertTest, ATapCountsAndOpensTheTableLinkOnlyUpToIndex15) {
  Pictures(20, 20);
  rig.config->InternalAdsShowFromXML = 1;
  rig.config->internalAdsOrderData = {17, 8};
  ShowOnce();
  rig.ClearTrace();
  handler->AdClick();
  EXPECT_EQ(rig.Texts("analytics"), std::vector<std::string>{"Complete My_InternalAdClicked17"});
  EXPECT_TRUE(rig.Texts("link").empty());
  ShowOnce();
  rig.ClearTrace();
  handler->AdClick();
  ASSERT_EQ(rig.Texts("link").size(), 1u);
  EXPECT_EQ(rig.Texts("link")[0], InternalAdHandler::StoreLinks()[2]) << "indices 2 and 8 share one link";
}

// The two switches read the same setting differently: the icons hide at 0 and stay for 1 and 2,
// while the popup opens for 1 and for neither of the others.
TEST(MoreGamesTest, IconsHideOnlyWhenSwitchedOffAndThePopupNeedsExactlyOne) {
  for (int active : {0, 1, 2}) {
    AdRig rig;
    rig.config->moreGamesIconsActive = active;
    tr::Object* icons = rig.engine.world().CreateObject("Icons");
    icons->AddComponent<MoreGamesIcon>();
    EXPECT_EQ(icons->activeSelf(), active != 0) << active;
    rig.director->ShowMoreGames();
    EXPECT_EQ(rig.director->moreGamesPopup->activeSelf(), active == 1) << active;
    rig.SetNetwork(false);
    // For the value 1 the popup is still open from the first call, so it is closed before the
    // attempt without network.
    rig.director->moreGamesPopup->SetActive(false);
    rig.director->ShowMoreGames();
    EXPECT_FALSE(rig.director->moreGamesPopup->activeSelf());
  }
}

}  // namespace
}  // namespace adtest
