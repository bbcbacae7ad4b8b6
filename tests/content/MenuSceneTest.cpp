// The menu scene as built: its pages, the named buttons wired to their
// page's dispatcher under their own names, and the level buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/menus/MenuTestKit.h"
#include "content/MenuScene.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/PageHandler.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace menutest {
namespace {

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
      if (binding.operation != "StringName") continue;
      ASSERT_TRUE(binding.argument.Is<std::string>());
      const std::string& name = binding.argument.As<std::string>();
      EXPECT_EQ(name, button->gameObject().name);
      EXPECT_TRUE(known.count(name)) << name;
      EXPECT_EQ(binding.target->Class().name, "UIInputHandler");
      named.insert(name);
    }
  }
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
    ASSERT_NE(image.Child(1), nullptr);
    auto* button = image.GetComponent<tr::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->onClick.bindings.size(), 1u);
    EXPECT_EQ(button->onClick.bindings[0].operation, "SelectLevel");
    EXPECT_EQ(button->onClick.bindings[0].argument.AsNumber(), i + 1);
  }
}

TEST_F(MenuSceneTest, ThePlayButtonAsksForTheLevelType) {
  ASSERT_NE(Menu::_instance, nullptr);
  Menu::_instance->playButton->Press();
  EXPECT_TRUE(Menu::_instance->levelTypePage->activeSelf());
}

}  // namespace
}  // namespace menutest
