// The main menu: balance, proposed name, fade, the play counter that lets the
// menu advert play by itself, the level-type choice and the stored name.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/game/menus/MenuTestKit.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/level/GameManager.h"
#include "game/menus/Menu.h"
#include "game/menus/PageHandler.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace menutest {
namespace {

class MainMenuTest : public ::testing::Test {
 protected:
  // Leaves the main menu and comes back: one more showing.
  void ShowAgain() {
    rig.handler->Open_Upgrade();
    rig.handler->Open_Menu();
  }
  MenuRig rig;
};

TEST_F(MainMenuTest, FreshInstallProposesAPlayerNumberInRange) {
  const std::regex proposal("Player (\\d+)");
  for (std::uint64_t seed : {1u, 2u, 3u, 99u, 12345u}) {
    // The seed must be set before the scene is rebuilt, because the proposal is drawn while the
    // menu comes up. Several seeds test the range instead of one lucky number.
    tr::Random::Shared().Seed(seed);
    rig.Reload();
    std::smatch number;
    const std::string text = rig.placeholder->text;
    ASSERT_TRUE(std::regex_match(text, number, proposal)) << text;
    int n = std::stoi(number[1]);
    EXPECT_GE(n, Menu::kFirstProposedNumber);
    // The end is exclusive: the highest number that may be proposed is one below it.
    EXPECT_LT(n, Menu::kProposedNumberEnd);
    EXPECT_EQ(rig.menuCoins->text, "0");
  }
}

TEST_F(MainMenuTest, AStoredNameIsShownInsteadOfAProposal) {
  rig.store.SetString("myNameStr", "Ada");
  rig.BuildScene();
  EXPECT_EQ(rig.placeholder->text, "Ada");
}

TEST_F(MainMenuTest, PlayNeverStoresAnEmptyName) {
  struct Case {
    const char* stored;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {"", "", nullptr},         // the proposal, checked below
      {"Ada", "", "Ada"},        // untouched field: the stored name stays
      {"Ada", "Grace", "Grace"}, // a typed name wins
      {"", "Linus", "Linus"},
  };
  for (const Case& c : cases) {
    rig.store.SetString("myNameStr", c.stored);
    rig.Reload();
    rig.nameField->SetText(c.typed);
    // The proposal is read before the click, so the stored name is compared with what the player
    // saw. A null expectation in the table stands for this text.
    std::string proposal = rig.placeholder->text;
    rig.menu->PlayClick();
    EXPECT_EQ(rig.store.GetString("myNameStr"), c.expected ? c.expected : proposal) << c.stored << "/" << c.typed;
  }
}

TEST_F(MainMenuTest, ScreenFadesInThenOutInRealTime) {
  rig.BuildScene();
  EXPECT_TRUE(rig.fader->gameObject().activeSelf());
  tr::Time::SetTimeScale(0.5f);  // the fade itself ignores the scale; its 1 s wait does not
  rig.Seconds(0.25);
  EXPECT_NEAR(rig.fader->Opacity(), 0.5f, 0.05f);
  rig.Seconds(0.35);
  EXPECT_FLOAT_EQ(rig.fader->Opacity(), 1);
  // At half speed the 1 s wait takes 2 s of real time. With this step 2.2 s have run, or 1.1 s of
  // game time, and the 0.6 s after it lets the fade-out finish.
  rig.Seconds(1.6);  // 1 s of game time has passed
  rig.Seconds(0.6);
  EXPECT_FLOAT_EQ(rig.fader->Opacity(), 0);
  // The fader is only transparent at the end, not switched off.
  EXPECT_TRUE(rig.fader->gameObject().activeSelf());
}

TEST_F(MainMenuTest, FirstFrameMarksTheLevelSceneAsReachedThroughTheMenu) {
  rig.BuildScene();
  // Building the scene isn't enough to set the flag; it takes a frame to run.
  EXPECT_FALSE(GameManager::cameFromMenu);
  rig.Frames(1);
  EXPECT_TRUE(GameManager::cameFromMenu);
}

TEST_F(MainMenuTest, FifthShowingWithMenuAdvertPlaysByItselfFiveSecondsLater) {
  rig.AddConfigReader()->MenuAdActive = 1;
  rig.BuildScene();
  // BuildScene() is the first showing, so the loop adds the second to the fourth and the call
  // after it is the fifth, which sets the count back to 0 and starts the five-second wait.
  for (int i = 2; i <= 4; ++i) ShowAgain();
  EXPECT_EQ(rig.store.GetInt("rddtup"), 4);
  ShowAgain();
  EXPECT_EQ(rig.store.GetInt("rddtup"), 0);
  rig.Seconds(4.9);
  EXPECT_FALSE(rig.levelTypePage->activeSelf());
  rig.Seconds(0.2);
  EXPECT_TRUE(rig.levelTypePage->activeSelf());
}

TEST_F(MainMenuTest, WithoutTheMenuAdvertTheCountPassesFiveForGood) {
  // Only the value 1 turns the advert on, so 2 must act like 0.
  for (int setting : {0, 2}) {
    rig.store.SetInt("rddtup", 0);
    // The reader is reached through a static pointer and outlives the reload, so the second pass
    // uses the one already there instead of adding another.
    ZorvaneXMLReader* config = ZorvaneXMLReader::mee ? ZorvaneXMLReader::mee : rig.AddConfigReader();
    config->MenuAdActive = setting;
    rig.Reload();
    for (int i = 2; i <= 6; ++i) ShowAgain();
    EXPECT_EQ(rig.store.GetInt("rddtup"), 6);
    config->MenuAdActive = 1;  // switched on too late: the count is already past
    // This is showing 7. The trigger is a count of exactly five, not five or more, so switching
    // the advert on now has no effect and the count runs on.
    ShowAgain();
    rig.Seconds(5.5);
    EXPECT_FALSE(rig.levelTypePage->activeSelf());
    EXPECT_EQ(rig.store.GetInt("rddtup"), 7);
  }
}

TEST_F(MainMenuTest, WithoutAConfigurationReaderTheCountJustRuns) {
  // Starting at 4 makes the scene's first showing the fifth. Without a reader that showing neither
  // resets the count nor starts play.
  rig.store.SetInt("rddtup", 4);
  rig.BuildScene();
  rig.Seconds(5.5);
  EXPECT_EQ(rig.store.GetInt("rddtup"), 5);
  EXPECT_FALSE(rig.levelTypePage->activeSelf());
}

TEST_F(MainMenuTest, PlayPopsTheLevelTypeChoiceAndSettlesItsScale) {
  rig.BuildScene();
  rig.ClearTrace();
  rig.menu->PlayClick();
  ASSERT_EQ(rig.Events("sound").size(), 1u);
  EXPECT_EQ(rig.Events("sound")[0].args[0].AsNumber(), 2);
  EXPECT_TRUE(rig.levelTypePage->activeSelf());
  // The choice is active from the click on but starts at scale zero and grows over the next
  // frames. The last check is exact, so any overshoot must have settled on one.
  EXPECT_EQ(rig.levelTypePage->transform.localScale(), tr::Vec3::Zero());
  rig.Seconds(0.25);
  EXPECT_GT(rig.levelTypePage->transform.localScale().x, 0.5f);
  rig.Seconds(2);
  EXPECT_EQ(rig.levelTypePage->transform.localScale(), tr::Vec3::One());
}

TEST_F(MainMenuTest, LevelTypeChoiceSetsTheModeAndOpensTheGarage) {
  struct Case {
    bool before;
    int type;
    bool after;
  };
  // Type 1 turns the mode on and type 2 turns it off, each tested from the opposite state. Any
  // other number keeps the mode as it was, so 0 and 3 are tried from both states.
  const Case cases[] = {{false, 1, true}, {true, 2, false}, {false, 0, false},
                        {true, 0, true},  {true, 3, true},  {false, 3, false}};
  rig.BuildScene();
  for (const Case& c : cases) {
    // The previous round ended in the garage, so the menu has to be opened again before the next
    // choice.
    rig.handler->Open_Menu();
    Menu::playWithoutChain = c.before;
    rig.ClearTrace();
    rig.menu->LevelTypeSelected(c.type);
    EXPECT_EQ(Menu::playWithoutChain, c.after) << c.type;
    EXPECT_EQ(rig.Events("sound").size(), 1u);
    // The garage opens a moment after the choice: the menu is still shown at 0.15 s and gone by
    // 0.25 s, whatever the type.
    rig.Seconds(0.15);
    EXPECT_EQ(rig.ShownPage(), "MenuPage");
    rig.Seconds(0.1);
    EXPECT_EQ(rig.ShownPage(), "UpgradePage") << c.type;
  }
}

}  // namespace
}  // namespace menutest
