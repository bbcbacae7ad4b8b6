// The named-button dispatcher on the garage page: the press feedback comes at
// once, the action 0.4 s of game time later (not at all while paused), names
// route to the right page, unknown names do nothing, and the "2xCoins" flag
// holds for exactly its window.
#include <gtest/gtest.h>

#include <string>

#include "content/VehicleCatalog.h"
#include "game/camera_controls/UIInputHandler.h"
#include "game/level/GameManager.h"
#include "game/menus/PageHandler.h"
#include "game/menus/Upgrade.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "tests/game/menus/GarageTestKit.h"

namespace garagetest {
namespace {

// Counts the sound events with this index since the trace was last cleared. Events without
// arguments are skipped before args[0] is read.
int SoundsPlayed(int index) {
  int count = 0;
  for (const tr::TraceEvent& e : tr::Trace::Shared().Events()) {
    if (e.kind == "sound" && !e.args.empty() && e.args[0].AsNumber() == index) ++count;
  }
  return count;
}

class DispatcherTest : public GarageRig {
 protected:
  // The trace is cleared last, so sounds made while the page opens don't count towards a test's
  // clicks.
  void SetUp() override {
    Open();
    dispatcher = page->GetComponent<UIInputHandler>();
    tr::Trace::Shared().Clear();
  }
  // Presses the garage button of that name the way a tap does: it becomes the selection, then calls.
  tr::Object* Press(const std::string& name) {
    tr::Object* button = page->Find(name);
    tr::EventSystem::current->SetSelectedGameObject(button);
    dispatcher->StringName(name);
    return button;
  }

  UIInputHandler* dispatcher = nullptr;
};

TEST_F(DispatcherTest, TheGaragePageDispatchesItsOwnButtons) {
  EXPECT_EQ(UIInputHandler::_instance, dispatcher);
}

// The checks at 0.35 s and 0.45 s bracket the 0.4 s delay. What happens then is that ShowNextCar
// gets scheduled on the garage, so the car index is looked at only after another second.
TEST_F(DispatcherTest, TheActionComesFourTenthsOfASecondAfterThePress) {
  Press("NextCar");
  EXPECT_EQ(SoundsPlayed(2), 1);
  EXPECT_EQ(dispatcher->buttonName, "NextCar");
  Seconds(0.35);
  EXPECT_FALSE(garage->IsInvoking("ShowNextCar"));
  Seconds(0.1);
  EXPECT_TRUE(garage->IsInvoking("ShowNextCar"));
  Seconds(1);
  EXPECT_EQ(Upgrade::carIndex, 1);
}

// With the time scale at 0 the button still shrinks to 0.8 and clicks, so the press feedback
// doesn't depend on game time. The release and the action do, and neither comes however long the
// pause lasts.
TEST_F(DispatcherTest, APausedScreenShowsThePressButHoldsTheAction) {
  tr::Time::SetTimeScale(0);
  tr::Object* button = Press("NextCar");
  Seconds(0.1);
  EXPECT_NEAR(button->transform.localScale().x, 0.8f, 1e-4);
  EXPECT_EQ(SoundsPlayed(2), 1);
  Seconds(2);
  EXPECT_NEAR(button->transform.localScale().x, 0.8f, 1e-4);  // the release waits on game time too
  EXPECT_FALSE(garage->IsInvoking("ShowNextCar"));
  tr::Time::SetTimeScale(1);
  // The 2.1 s spent paused count for nothing: the full 0.4 s delay still has to pass after the
  // game resumes.
  Seconds(0.45);
  EXPECT_FLOAT_EQ(button->transform.localScale().x, 1);
  EXPECT_TRUE(garage->IsInvoking("ShowNextCar"));
}

// Names must match exactly, including case: "nextcar" is not "NextCar". Each of the five names
// still makes the click sound, hence the count of 5 at the end.
TEST_F(DispatcherTest, AnUnknownNameOnlyClicks) {
  for (const char* name : {"Jump", "nextcar", "LevelComplete", "AddMoney", ""}) {
    dispatcher->StringName(name);
    // Longer than the 0.4 s delay, so a wrongly dispatched action would have shown up before the
    // checks, and the presses don't overlap.
    Seconds(0.5);
    EXPECT_EQ(Upgrade::carIndex, 0) << name;
    EXPECT_FALSE(garage->IsInvoking("ShowNextCar")) << name;
    EXPECT_FALSE(engine.scenes().HasPendingLoad()) << name;
  }
  EXPECT_EQ(SoundsPlayed(2), 5);
  // One digit per vehicle in catalogue order, 1 meaning owned; here the first car alone. Buying
  // entry 1 turns the second digit to 1, as the next test shows.
  EXPECT_EQ(store.GetString("vehiclePurchased"), "100000000000000000000000000000");
}

TEST_F(DispatcherTest, CarBuyBuysTheVehicleOnTheStand) {
  // Exactly the price of entry 1, the vehicle StepNext brings to the stand, so the purchase must
  // leave 0 coins.
  store.SetInt("totalCoins", content::VehicleCatalog()[1].price);
  garage->UpdateCoinText();
  StepNext();
  Press("CarBuy");
  Seconds(0.5);
  EXPECT_EQ(store.GetString("vehiclePurchased"), "110000000000000000000000000000");
  EXPECT_EQ(store.GetInt("totalCoins"), 0);
}

// The delayed action uses the latest button name, not the one it was started with. "Jump" is
// pressed at 0 s and "CarBuy" at 0.1 s, so the actions due at 0.4 s and 0.5 s both run CarBuy. The
// second finds the car already owned.
TEST_F(DispatcherTest, TwoQuickPressesRunTheSecondNameTwiceButChargeOnce) {
  int price = content::VehicleCatalog()[1].price;
  // Three prices' worth lets a second charge go through if it were made: it would leave one price
  // instead of the expected two.
  store.SetInt("totalCoins", price * 3);
  garage->UpdateCoinText();
  StepNext();
  dispatcher->StringName("Jump");
  Seconds(0.1);
  dispatcher->StringName("CarBuy");
  Seconds(0.6);
  EXPECT_EQ(store.GetInt("totalCoins"), price * 2);
}

// The window opens with the dispatch at 0.4 s and closes 2 s later, at 2.4 s. The four checks fall
// at 0.35, 0.45, 2.35 and 2.45 s after the press, just either side of both edges.
TEST_F(DispatcherTest, DoubleCoinsHoldsForTwoSecondsAfterTheDispatch) {
  dispatcher->StringName("2xCoins");
  Seconds(0.35);
  EXPECT_FALSE(UIInputHandler::isDoubleCoins);
  Seconds(0.1);
  EXPECT_TRUE(UIInputHandler::isDoubleCoins);
  Seconds(1.9);  // 2.35 s after the press
  EXPECT_TRUE(UIInputHandler::isDoubleCoins);
  Seconds(0.1);
  EXPECT_FALSE(UIInputHandler::isDoubleCoins);
}

// The flag is static and outlives the page, so destroying the dispatcher has to clear it. At 0.6 s
// the window would otherwise have about 1.8 s left to run.
TEST_F(DispatcherTest, LeavingTheScreenInsideTheWindowEndsIt) {
  dispatcher->StringName("2xCoins");
  Seconds(0.5);
  // Without an open window at this point the final check would pass without proving anything.
  ASSERT_TRUE(UIInputHandler::isDoubleCoins);
  engine.world().Destroy(page);
  Seconds(0.1);
  EXPECT_FALSE(UIInputHandler::isDoubleCoins);
}

TEST_F(DispatcherTest, HomeLoadsTheMenuScene) {
  bool loaded = false;
  // The scene's builder does nothing but set the flag, so loaded turns true when the scene is
  // really built, not when the load is requested.
  engine.scenes().AddScene("MyMenuScene", [&loaded](tr::World&) { loaded = true; });
  dispatcher->StringName("Home");
  Seconds(0.35);
  EXPECT_FALSE(loaded);
  Seconds(0.1);
  EXPECT_TRUE(loaded);
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "MyMenuScene");
}

TEST_F(DispatcherTest, HomeInALevelShowsItsLoadingOverlayFirst) {
  tr::World& world = engine.world();
  auto* level = world.CreateObject("GameManager")->AddComponent<GameManager>();
  level->loading = world.CreateObject("Loading");
  // Starts hidden, so finding it active at the end can only be the work of the Home press.
  level->loading->SetActive(false);
  dispatcher->StringName("Home");  // no menu scene in this build list: the overlay stays to be seen
  Seconds(0.45);
  EXPECT_TRUE(level->loading->activeSelf());
}

// The page operations reach the page handler under the names of the table.
TEST_F(DispatcherTest, PageNamesOpenTheirPages) {
  tr::World& world = engine.world();
  tr::Object* pages[5];
  const char* names[5] = {"Menu", "Garage", "Levels", "Store", "Settings"};
  for (int i = 0; i < 5; ++i) pages[i] = world.CreateObject(names[i]);
  auto* handler = world.CreateObject("PageHandler")->AddComponent<PageHandler>();
  handler->menuPage = pages[0];
  handler->upgradePage = pages[1];
  handler->levelSelectionPage = pages[2];
  handler->storePage = pages[3];
  handler->settingsPages = pages[4];
  struct Case {
    const char* button;
    // Index into pages and names of the one page that should be open after the press.
    int shown;
  };
  // The order matters, as each press starts from the page the previous one left open: the presses
  // lead to Garage, Levels, Menu, Store, Garage, Settings and Menu again.
  for (Case c : {Case{"Play", 1}, Case{"CarSelect", 2}, Case{"Back", 0}, Case{"Store", 3}, Case{"BackBtn", 1},
                 Case{"SettingsOpen", 4}, Case{"SettingsClose", 0}}) {
    dispatcher->StringName(c.button);
    Seconds(0.45);
    // Checks all five pages, so a press that opens the right page but leaves the old one open
    // fails too.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pages[i]->activeSelf(), i == c.shown) << c.button << " " << names[i];
  }
}

}  // namespace
}  // namespace garagetest
