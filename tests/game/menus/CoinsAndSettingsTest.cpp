// Crediting coins refreshes every live coin label (the garage's copy of the
// balance too), and the settings page's sound switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/menus/MenuTestKit.h"
#include "game/menus/PageHandler.h"
#include "game/menus/SettingsDravo.h"
#include "game/menus/Store.h"
#include "game/menus/Upgrade.h"
#include "platform/audio/Audio.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace menutest {
namespace {

class CoinsTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.BuildScene(); }
  MenuRig rig;
};

// A page's label joins the refresh once the page has been shown, and stays in it while hidden. 250
// - 50 leaves 200, in the store and on all four labels.
TEST_F(CoinsTest, CreditRefreshesEveryPageThatHasShownItself) {
  rig.handler->Open_LevelSelection();
  rig.handler->Open_Settings();
  rig.handler->Open_Store();
  rig.handler->Open_Menu();  // every page has been shown; only the menu is showing now
  Store::AddCoins(250);
  Store::AddCoins(-50);
  EXPECT_EQ(rig.store.GetInt("totalCoins"), 200);
  for (tr::Text* label : {rig.menuCoins, rig.levelSelectionCoins, rig.settingsCoins, rig.storeCoins}) {
    // The parent's name in the message tells which page's label was wrong.
    EXPECT_EQ(label->text, "200") << label->gameObject().parent()->name;
  }
}

// The menu shows as soon as the scene is built, so its label follows the credit. The settings page
// has not been opened, and the "-" proves that its label was left untouched.
TEST_F(CoinsTest, ASettingsPageNeverShownKeepsItsLabel) {
  rig.settingsCoins->text = std::string("-");  // a literal assigned trips GCC 12 -O3 -Wrestrict
  Store::AddCoins(10);
  EXPECT_EQ(rig.settingsCoins->text, "-");
  EXPECT_EQ(rig.menuCoins->text, "10");
}

TEST_F(CoinsTest, ABalanceAtTheEndOfTheRangeStaysThere) {
  // 2147483000 + 1000 would pass the largest 32-bit int, 2147483647, by 353. The balance must stop
  // there instead of wrapping to a negative number.
  rig.store.SetInt("totalCoins", 2147483000);
  Store::AddCoins(1000);
  EXPECT_EQ(rig.store.GetInt("totalCoins"), 2147483647);
}

TEST_F(CoinsTest, CreditWhileTheGarageShowsLetsItBuyAtOnce) {
  tr::Object* garage = rig.engine.world().CreateObject("Garage");
  // The garage stays inactive while its label is attached, so the label is already in place when
  // Upgrade first becomes active.
  garage->SetActive(false);
  auto* upgrade = garage->AddComponent<Upgrade>();
  auto* label = rig.engine.world().CreateObject("Coins", garage)->AddComponent<tr::Text>();
  upgrade->totalCoinsText = label;
  garage->SetActive(true);
  EXPECT_EQ(upgrade->totalCoins, 0);
  Store::AddCoins(1000);
  // Upgrade keeps its own copy of the balance, so the credit has to reach that field as well as
  // the label and the store.
  EXPECT_EQ(upgrade->totalCoins, 1000);
  EXPECT_EQ(label->text, "1000");
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.BuildScene(); }
  // Reads the volume changes back from the trace in the order they were made. This also catches a
  // repeated or extra change, which the final volume alone would hide.
  std::vector<double> Volumes() const {
    std::vector<double> volumes;
    for (const tr::TraceEvent& e : rig.Events("volume")) volumes.push_back(e.args[0].AsNumber());
    return volumes;
  }
  MenuRig rig;
};

// Despite its name, CheckSound flips the switch. The three volume events are 1 from the first
// showing, then 0 and 1 from the two presses.
TEST_F(SettingsTest, FirstShowingTurnsSoundOnAndEachPressFlipsIt) {
  rig.handler->Open_Settings();
  EXPECT_EQ(SettingsDravo::_instance, rig.settings);
  EXPECT_EQ(rig.handler->pageType, PageHandler::pageTypeEnum::settings);
  EXPECT_EQ(rig.soundButton->sprite, rig.settings->soundOn);
  rig.settings->CheckSound();
  EXPECT_EQ(rig.soundButton->sprite, rig.settings->soundOff);
  EXPECT_FLOAT_EQ(tr::AudioListener::volume(), 0);
  rig.settings->CheckSound();
  EXPECT_EQ(rig.soundButton->sprite, rig.settings->soundOn);
  EXPECT_EQ(Volumes(), (std::vector<double>{1, 0, 1}));
}

// The switch says in words what its colour shows.
TEST_F(SettingsTest, TheSoundSwitchSaysOnOrOff) {
  rig.handler->Open_Settings();
  EXPECT_EQ(rig.settings->soundCaption->text, "SOUND: ON");
  rig.settings->CheckSound();
  EXPECT_EQ(rig.settings->soundCaption->text, "SOUND: OFF");
  rig.settings->CheckSound();
  EXPECT_EQ(rig.settings->soundCaption->text, "SOUND: ON");
}

// Only the first showing of the settings page after the menu scene is built turns the sound on.
// Reopening the page keeps the mute, and so does the reload itself; the next showing then brings
// the volume back to 1, with soundValue at 0 for sound on.
TEST_F(SettingsTest, MutedSoundComesBackOnTheNextMenuVisit) {
  rig.handler->Open_Settings();
  rig.settings->CheckSound();
  rig.handler->Close_Settings();
  rig.handler->Open_Settings();  // a later showing in the same visit changes nothing
  EXPECT_FLOAT_EQ(tr::AudioListener::volume(), 0);
  rig.Reload();  // a level played silently, then back to the menu
  EXPECT_FLOAT_EQ(tr::AudioListener::volume(), 0);
  rig.handler->Open_Settings();
  EXPECT_FLOAT_EQ(tr::AudioListener::volume(), 1);
  EXPECT_EQ(rig.settings->soundValue, 0);
}

TEST_F(SettingsTest, ShowingRefreshesTheBalance) {
  // Writing to the store directly goes round AddCoins and its refresh, so the label can only read
  // 75 if showing the page fetches the balance.
  rig.store.SetInt("totalCoins", 75);
  rig.handler->Open_Settings();
  EXPECT_EQ(rig.settingsCoins->text, "75");
}

}  // namespace
}  // namespace menutest
