// Which page the menu scene opens on, the page switches and their music, and
// the store's way back to the page it was opened from.
#include <gtest/gtest.h>

#include "tests/game/menus/MenuTestKit.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelFail.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/PageHandler.h"
#include "platform/core/Object.h"

namespace menutest {
namespace {

using Page = PageHandler::pageTypeEnum;
using Open = void (*)(PageHandler&);

// The page operations as plain functions, so the tables below can hold them.
constexpr Open kOpenMenu = [](PageHandler& h) { h.Open_Menu(); };
// These lambdas must capture nothing; a capture would stop the conversion to the plain function
// pointer Open.
constexpr Open kOpenUpgrade = [](PageHandler& h) { h.Open_Upgrade(); };
constexpr Open kOpenLevelSelection = [](PageHandler& h) { h.Open_LevelSelection(); };
constexpr Open kOpenStore = [](PageHandler& h) { h.Open_Store(); };
constexpr Open kOpenSettings = [](PageHandler& h) { h.Open_Settings(); };

// BuildScene is left to each test, because the opening page depends on flags and saved values that
// some tests set first.
class PageHandlerTest : public ::testing::Test {
 protected:
  MenuRig rig;
};

TEST_F(PageHandlerTest, FreshInstallOpensTheMainMenuWithItsMusic) {
  rig.BuildScene();
  EXPECT_EQ(rig.ShownPage(), "MenuPage");
  EXPECT_FALSE(rig.environment->activeSelf());
  EXPECT_EQ(rig.handler->pageType, Page::menu);
  EXPECT_EQ(rig.store.GetInt("totalCoins"), 0);
  rig.Frames(1);
  // Open_Menu puts the menu music in slot 0 and plays it; the first frame plays slot 0 again.
  EXPECT_EQ(rig.Events("music").size(), 2u);
}

TEST_F(PageHandlerTest, AResultOpensTheGarageOnceThenTheMainMenu) {
  struct Case {
    bool complete;
    bool fail;
  };
  // Either flag opens the garage, and both together still count as a single visit: one load clears
  // them both.
  for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    LevelComplete::isLevelComplete = c.complete;
    LevelFail::isLevelFail = c.fail;
    // In the first round nothing has been built yet, so this unloads an empty world and then
    // builds.
    rig.Reload();
    EXPECT_EQ(rig.ShownPage(), "UpgradePage") << c.complete << c.fail;
    EXPECT_TRUE(rig.environment->activeSelf());
    EXPECT_FALSE(LevelComplete::isLevelComplete);
    EXPECT_FALSE(LevelFail::isLevelFail);
    rig.Reload();  // home without a result page
    EXPECT_EQ(rig.ShownPage(), "MenuPage");
  }
}

// The cases share one handler and their order matters. Upgrade switches the surroundings on, the
// next three rows inherit that, Menu switches them off, and the last row shows level selection
// inheriting the off state.
TEST_F(PageHandlerTest, EachOpenShowsOnePageAndSetsTheGarageSurroundings) {
  rig.BuildScene();
  struct Case {
    Open open;
    const char* page;
    bool environment;
  };
  // Level selection, store and settings leave the surroundings as they were.
  const Case cases[] = {
      {kOpenUpgrade, "UpgradePage", true},   {kOpenLevelSelection, "LevelSelectionPage", true},
      {kOpenStore, "StorePage", true},       {kOpenSettings, "SettingsPage", true},
      {kOpenMenu, "MenuPage", false},        {kOpenLevelSelection, "LevelSelectionPage", false},
  };
  for (const Case& c : cases) {
    c.open(*rig.handler);
    EXPECT_EQ(rig.ShownPage(), c.page);
    EXPECT_EQ(rig.environment->activeSelf(), c.environment) << c.page;
  }
}

TEST_F(PageHandlerTest, CloseSettingsShowsTheMenuWithoutMusicOrSurroundings) {
  rig.BuildScene();
  // Opening the garage first turns the surroundings on. That separates Close_Settings from
  // Open_Menu: both end on the menu page, but Open_Menu would turn the surroundings off and play
  // music.
  rig.handler->Open_Upgrade();
  rig.handler->Open_Settings();
  EXPECT_EQ(rig.handler->pageType, Page::settings);
  rig.ClearTrace();
  rig.handler->Close_Settings();
  EXPECT_EQ(rig.ShownPage(), "MenuPage");
  EXPECT_TRUE(rig.environment->activeSelf());
  EXPECT_TRUE(rig.Events("music").empty());
}

// Close_Store chooses the page from pageType, which the earlier open call recorded and Open_Store
// leaves unchanged.
TEST_F(PageHandlerTest, CloseStoreReturnsToTheRecordedPage) {
  rig.BuildScene();
  struct Case {
    Open open;
    const char* page;
  };
  const Case cases[] = {{kOpenLevelSelection, "LevelSelectionPage"},
                        {kOpenSettings, "SettingsPage"},
                        {kOpenMenu, "MenuPage"}};
  for (const Case& c : cases) {
    c.open(*rig.handler);
    rig.handler->Open_Store();
    EXPECT_EQ(rig.ShownPage(), "StorePage");
    rig.handler->Close_Store();
    EXPECT_EQ(rig.ShownPage(), c.page);
  }
}

TEST_F(PageHandlerTest, CloseStoreWithNoPageToReturnToKeepsTheStore) {
  rig.BuildScene();
  rig.handler->Open_Store();
  // These two values have no page in the menu scene, and no open call used here records them, so
  // the test writes pageType directly. The store stays open after the first round, so it need not
  // be reopened for the second.
  for (Page recorded : {Page::levelcomplete, Page::ingame}) {
    rig.handler->pageType = recorded;
    rig.handler->Close_Store();
    EXPECT_EQ(rig.ShownPage(), "StorePage");
  }
}

TEST_F(PageHandlerTest, StoreFromTheLevelSelectionRerunsItsShowHandler) {
  // Saved before the build so that the page can read it. With 4 stored, the show handler sets
  // clickCount to 3; the test overwrites that with 0, so finding 3 again proves the handler ran a
  // second time.
  rig.store.SetInt("levelUnlocked", 4);
  rig.BuildScene();
  rig.handler->Open_LevelSelection();
  rig.levelSelection->clickCount = 0;  // moved by a page turn
  rig.handler->Open_Store();
  EXPECT_EQ(rig.handler->pageType, Page::levelselection);  // the store records nothing
  rig.handler->Close_Store();
  EXPECT_EQ(rig.ShownPage(), "LevelSelectionPage");
  EXPECT_EQ(rig.levelSelection->clickCount, 3);
}

TEST_F(PageHandlerTest, OpeningTheShownPageAgainDoesNotRerunItsHandler) {
  rig.BuildScene();
  // Read after the scene has already opened the menu. Activating a page that is already active is
  // no new showing, so the stored number must stay the same.
  int showings = rig.store.GetInt("rddtup");
  rig.handler->Open_Menu();
  EXPECT_EQ(rig.store.GetInt("rddtup"), showings);
}

}  // namespace
}  // namespace menutest
