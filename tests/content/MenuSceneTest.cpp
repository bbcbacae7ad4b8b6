// The menu scene as built: its pages, the named buttons wired to their
// page's dispatcher under their own names, and the level buttons.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/game/menus/MenuTestKit.h"
#include "content/MenuScene.h"
#include "game/engagement/PrivacyPolicy.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/ModeLabel.h"
#include "game/menus/PageHandler.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace menutest {
namespace {

// Builds the whole menu scene anew for each test and runs one frame before PageHandler::_instance
// is read, so the tests start from a scene that has already begun running. `handler` stays null if
// no page handler registered itself, which the first test checks.
class MenuSceneTest : public ::testing::Test {
 protected:
  MenuSceneTest() {
    tr::World& world = rig.engine.world();
    world.BeginBuild();
    content::BuildMenuScene(world);
    world.EndBuild();
    rig.Frames(1);
    handler = PageHandler::_instance;
  }
  // Gathers the buttons under every root in the world. The `true` takes in inactive objects too;
  // without it the buttons of closed pages would be left out, and only the main menu is open at
  // the start.
  std::vector<tr::Button*> Buttons() {
    std::vector<tr::Button*> buttons;
    for (tr::Object* root : rig.engine.world().Roots()) root->GetComponentsInChildren(buttons, true);
    return buttons;
  }
  MenuRig rig;
  PageHandler* handler = nullptr;
};

TEST_F(MenuSceneTest, OpensOnTheMainMenuWithEveryPageReferenced) {
  ASSERT_NE(handler, nullptr);
  for (tr::Object* page : {handler->menuPage, handler->upgradePage, handler->levelSelectionPage, handler->storePage,
                           handler->settingsPages, handler->upgradeEnvironment}) {
    ASSERT_NE(page, nullptr);
    // One comparison covers both cases: the main menu must be active, and the other five objects
    // must be inactive.
    EXPECT_EQ(page->activeSelf(), page == handler->menuPage) << page->name;
  }
  EXPECT_EQ(handler->MenuSound->name, "music_menu");
}

TEST_F(MenuSceneTest, NamedButtonsGoToTheirPagesDispatcherUnderTheirOwnNames) {
  const std::set<std::string> known{"Play",      "BackBtn",   "CarSelect",     "Back",          "SettingsOpen",
                                    "SettingsClose", "Store", "StoreClose",    "PreviousCar",   "NextCar",
                                    "CarBuy",    "Sound",     "MoreGames",     "Rate",          "Share",
                                    "WatchVideo200", "2xCoins", "Home"};
  std::set<std::string> named;
  for (tr::Button* button : Buttons()) {
    for (const tr::ButtonBinding& binding : button->onClick.bindings) {
      // Buttons may carry other operations, such as the level images' "SelectLevel" with a number,
      // so only the bindings that pass a name are held to the naming rule.
      if (binding.operation != "StringName") continue;
      ASSERT_TRUE(binding.argument.Is<std::string>());
      const std::string& name = binding.argument.As<std::string>();
      // The dispatcher is told the name as a string, so renaming a button's object without
      // changing its binding argument fails here.
      EXPECT_EQ(name, button->gameObject().name);
      EXPECT_TRUE(known.count(name)) << name;
      EXPECT_EQ(binding.target->Class().name, "UIInputHandler");
      named.insert(name);
    }
  }
  // `known` is the upper bound on the names and this list the lower one. A name in `known` alone,
  // such as "Home", may be absent from the scene, while each name here must be wired to some
  // button.
  for (const char* name : {"SettingsOpen", "SettingsClose", "Store", "StoreClose", "BackBtn", "Sound", "WatchVideo200",
                           "MoreGames", "Rate", "Share"}) {
    EXPECT_TRUE(named.count(name)) << name;
  }
}

TEST_F(MenuSceneTest, EachLevelImageChoosesItsLevelAndCarriesALockMarker) {
  auto* levels = handler->levelSelectionPage->GetComponent<LevelSelection>();
  ASSERT_NE(levels, nullptr);
  ASSERT_EQ(levels->levels.size(), 35u);
  for (int i = 0; i < 35; ++i) {
    tr::Object& image = levels->levels[i]->gameObject();
    // The lock marker is looked up by position, as the image's second child, so putting another
    // child in front of it changes what is found.
    ASSERT_NE(image.Child(1), nullptr);
    auto* button = image.GetComponent<tr::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->onClick.bindings.size(), 1u);
    EXPECT_EQ(button->onClick.bindings[0].operation, "SelectLevel");
    // The list counts from 0 and levels from 1: the image at index 0 must pass 1 and the one at
    // index 34 must pass 35.
    EXPECT_EQ(button->onClick.bindings[0].argument.AsNumber(), i + 1);
  }
}

TEST_F(MenuSceneTest, ThePlayButtonAsksForTheLevelType) {
  ASSERT_NE(Menu::_instance, nullptr);
  Menu::_instance->playButton->Press();
  EXPECT_TRUE(Menu::_instance->levelTypePage->activeSelf());
}

// Pages move as they show: the banner drops in from above while the page fades
// in, and the buttons pop in one after another; a second showing replays it.
TEST_F(MenuSceneTest, PagesSlideAndPopInEachTimeTheyShow) {
  // The second round fails if the entrance plays only once, or if the first one leaves the banner
  // or the buttons away from their resting state.
  for (int showing = 0; showing < 2; ++showing) {
    tr::Object* page = handler->storePage;
    tr::Object* banner = page->Find("TitleBanner");
    ASSERT_NE(banner, nullptr);
    // Taken before the page opens, because opening it moves the banner. In the second round it is
    // the place the banner came back to after the first.
    tr::Vec3 home = banner->transform.position();
    handler->Open_Store();
    std::vector<tr::Button*> buttons;
    page->GetComponentsInChildren(buttons, true);
    ASSERT_FALSE(buttons.empty());
    // Two frames are enough for the entrance to begin but far too few for it to end, so the moved
    // banner and the small last button can both be seen.
    rig.Frames(2);
    EXPECT_GT(banner->transform.position().y, home.y + 50) << "the banner starts above its place";
    EXPECT_LT(buttons.back()->gameObject().transform.localScale().x, 0.5f) << "the last button has not popped yet";
    rig.Seconds(1.5);
    EXPECT_NEAR(banner->transform.position().y, home.y, 0.01f);
    for (tr::Button* button : buttons) EXPECT_NEAR(button->gameObject().transform.localScale().x, 1, 1e-3f);
    handler->Close_Store();
    rig.Frames(2);
  }
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
// spanning x 0 to 10 and b spanning 10 to 20, b.x < a.x + a.width reads 10 < 10 and the result is
// false.
bool Overlap(const tr::Rect& a, const tr::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// On a phone-shaped, a large and a small, squarer screen every button of every
// page lies on the screen and no two shown buttons cover one another.
TEST_F(MenuSceneTest, EveryPagesButtonsFitTheScreenAndKeepApart) {
  // A first launch opens on the privacy page, which covers the menu on purpose: the player accepts it.
  std::vector<PrivacyPolicy*> privacy;
  for (tr::Object* root : rig.engine.world().Roots()) root->GetComponentsInChildren(privacy, true);
  for (PrivacyPolicy* page : privacy) page->CloseMe();
  PageHandler* pages = handler;
  const std::vector<std::pair<std::string, std::function<void()>>> opens{
      {"menu", [pages] { pages->Open_Menu(); }},
      {"garage", [pages] { pages->Open_Upgrade(); }},
      {"levels", [pages] { pages->Open_LevelSelection(); }},
      {"store", [pages] { pages->Open_Store(); }},
      {"settings", [pages] { pages->Open_Settings(); }}};
  // The size goes only to ScreenRect, which works out each button's place for it. The scene itself
  // runs the same way for all three, so one rig serves them all.
  for (tr::Vec2 screen : {tr::Vec2{1280, 720}, tr::Vec2{1920, 1080}, tr::Vec2{800, 600}}) {
    for (const auto& page : opens) {
      const std::string& name = page.first;
      page.second();
      rig.Seconds(1.5);  // every entrance done
      std::vector<tr::Button*> all = Buttons();
      std::vector<std::pair<std::string, tr::Rect>> shown;
      for (tr::Button* button : all) {
        tr::Object& object = button->gameObject();
        // Closed pages' buttons are in the list as well, and their places may coincide with the
        // open page's, so only those active all the way up the hierarchy are compared. The name
        // test matches "Level" at the start only.
        if (!object.activeInHierarchy() || object.name.rfind("Level", 0) == 0) continue;  // the strip's pictures
        auto* place = object.GetComponent<tr::RectTransform>();
        if (place) shown.push_back({object.name, place->ScreenRect(screen)});
      }
      for (size_t i = 0; i < shown.size(); ++i) {
        const tr::Rect& r = shown[i].second;
        // Half a unit of slack absorbs rounding: on a 1280 wide screen a right edge at 1280.5
        // still passes and one at 1281 fails.
        EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.x + 0.5f && r.y + r.height <= screen.y + 0.5f)
            << name << " " << shown[i].first << " off a " << screen.x << "x" << screen.y << " screen";
        // Starting at i + 1 compares each pair once and keeps a button from being tested against
        // itself.
        for (size_t j = i + 1; j < shown.size(); ++j) {
          EXPECT_FALSE(Overlap(r, shown[j].second)) << name << ": " << shown[i].first << " over " << shown[j].first
                                                    << " at " << screen.x << "x" << screen.y;
        }
      }
    }
  }
}

// The garage and the level selection both name the mode chosen on the main
// menu, read afresh each time they show.
TEST_F(MenuSceneTest, TheGarageAndTheLevelPagesNameTheModeBeingPlayed) {
  for (tr::Object* page : {handler->upgradePage, handler->levelSelectionPage}) {
    ModeLabel* mode = page->GetComponentInChildren<ModeLabel>(true);
    ASSERT_NE(mode, nullptr) << page->name;
    ASSERT_NE(mode->label, nullptr) << page->name;
    // Going to true and back makes the label change in both directions, so text left from an
    // earlier showing is caught. Ending on false also leaves the static flag in chain mode for the
    // tests that follow.
    for (bool withoutChain : {false, true, false}) {
      // Set before the page is activated, since the label takes its text as the page shows. Hiding
      // the page at the end of each round makes the next SetActive(true) a fresh showing.
      Menu::playWithoutChain = withoutChain;
      page->SetActive(true);
      EXPECT_EQ(mode->label->text, withoutChain ? "WITHOUT CHAIN" : "CHAIN MODE") << page->name;
      page->SetActive(false);
    }
  }
}

}  // namespace
}  // namespace menutest
