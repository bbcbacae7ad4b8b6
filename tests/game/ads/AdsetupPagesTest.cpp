// The ad set-up test pages drive the director like the game's pages do.
#include "AdRig.h"
#include "game/ads/AdScript.h"
#include "game/ads/AdsetupDummyUI.h"
#include "game/ads/AdsetupMenu.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace adtest {
namespace {

// The page keeps its own level count and raises it before reporting, so two openings give levels 1
// and 2. Opening one page also hides the other.
TEST(AdsetupPagesTest, LevelCompletePagesReportOneMoreLevelEachTime) {
  AdRig rig;
  tr::World& world = rig.engine.world();
  auto* pages = world.CreateObject("AdsetupDummyUI")->AddComponent<AdsetupDummyUI>();
  pages->menu = world.CreateObject("Menu");
  pages->levelcomplete = world.CreateObject("LevelComplete");
  // Drops the events of the set-up, so the list compared below holds just what the two page
  // openings sent.
  rig.ClearTrace();
  pages->ShowLevelCompletePage();
  pages->ShowLevelCompletePage();
  EXPECT_EQ(rig.Texts("analytics"),
            (std::vector<std::string>{"Complete My_LevelComplete1", "Complete My_LevelComplete2"}));
  EXPECT_FALSE(pages->menu->activeSelf());
  EXPECT_TRUE(pages->levelcomplete->activeSelf());
  pages->OpenMenuPage();
  EXPECT_TRUE(pages->menu->activeSelf());
  EXPECT_FALSE(pages->levelcomplete->activeSelf());
}

TEST(AdsetupPagesTest, TheRequestButtonOnlyWritesItsLineAndTheShowGoesThroughTheGate) {
  AdRig rig;
  // With 0 as the single order entry, the first attempt is the AdMob-led one.
  rig.config->adsOrderData = {0};
  rig.director->debugTxt = rig.engine.world().CreateObject("Debug")->AddComponent<tr::Text>();
  // VideoNet starts with the menu page. Without this call it could not stand in for AdMob at the
  // end of the test.
  rig.ShowMenuPage();
  auto* buttons = rig.engine.world().CreateObject("AdsetupMenu")->AddComponent<AdsetupMenu>();
  rig.ClearTrace();
  // The button changes the debug text and asks the network for nothing. There is still no AdMob
  // object when the show button is pressed, which is why that attempt ends at VideoNet.
  buttons->RequestAdmobInterstial();
  rig.Frames(1);
  EXPECT_EQ(rig.director->debugTxt->text, "admob requested : ");
  EXPECT_TRUE(rig.AdEvents().empty());
  buttons->ShowAdmobInterstial();
  EXPECT_EQ(rig.director->debugTxt->text, "show admob ad ");
  EXPECT_TRUE(rig.Saw("videonet interstitial show")) << "no AdMob object yet: the AdMob-led row falls to VideoNet";
}

}  // namespace
}  // namespace adtest
