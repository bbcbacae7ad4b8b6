// The garage: what a fresh install shows, buying, stepping through the
// vehicles with the stand's dip and the far camera, and the data faults it
// must survive (a stored index past the list, an ownership string of another
// length, a price list shorter than the vehicles).
#include <gtest/gtest.h>

#include <string>

#include "tests/game/menus/GarageTestKit.h"
#include "content/VehicleCatalog.h"
#include "game/menus/Upgrade.h"
#include "game/state/GameEnum.h"
#include "platform/core/Object.h"
#include "platform/core/Trace.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Text.h"

namespace garagetest {
namespace {

constexpr tr::Vec3 kFarPosition{-5, 16, 29};

void ExpectNear(tr::Vec3 actual, tr::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

int Price(int index) { return content::VehicleCatalog()[index].price; }

class GarageTest : public GarageRig {
 protected:
  bool Shown(const tr::Object* object) const { return object->activeSelf(); }
  std::string Text(const tr::Text* label) const { return label->text; }
  // Shows the garage on vehicle `index`, as it opens after that vehicle was bought.
  void OpenOn(int index) {
    // The index must be stored before Open(), because the garage picks its starting vehicle when
    // it is shown. A test that already has the page open calls Close() first, so that it is shown
    // afresh.
    GameEnum::SetLatestVehicleUnlocked(index);
    Open();
  }
};

TEST_F(GarageTest, FreshInstallShowsTheFreeVehicleReadyToSelect) {
  Open();
  EXPECT_EQ(Upgrade::_instance, garage);
  EXPECT_EQ(Upgrade::carIndex, 0);
  EXPECT_EQ(ShownCar(), garage->myCars[0]);
  // The trailing space is part of the name, and the label shows it too, so trimming the name on
  // either side breaks the comparison.
  EXPECT_EQ(ShownCar()->name, "Jcura ");
  EXPECT_TRUE(Shown(garage->selectBtn));
  EXPECT_FALSE(Shown(garage->buyBtn));
  EXPECT_FALSE(Shown(garage->ShareBtn));
  EXPECT_FALSE(Shown(garage->loading));
  EXPECT_EQ(Text(garage->priceText), "0");
  EXPECT_EQ(Text(garage->totalCoinsText), "0");
  EXPECT_EQ(Text(garage->vehicleNameTxt), "Jcura ");
  EXPECT_EQ(Text(garage->truckPowerTxt), "410 HP");
  EXPECT_EQ(garage->myCars.size(), 30u);
}

TEST_F(GarageTest, EveryVehicleOfTheCatalogueIsOnTheStandByItsName) {
  for (int i = 0; i < content::kVehicleCount; ++i) {
    EXPECT_EQ(garage->myCars[i]->name, Upgrade::vehicleName[i]) << i;
    EXPECT_EQ(garage->vehicleCostArray[i], Price(i)) << i;
    EXPECT_EQ(garage->vehiclePower[i], content::VehicleCatalog()[i].power) << i;
  }
  EXPECT_EQ(Price(0), 0);
  // Prices must rise strictly from the free first vehicle. The tests that set a balance of
  // Price(1) - 1 rely on this to get a balance that is short by one coin but not negative.
  for (int i = 1; i < content::kVehicleCount; ++i) EXPECT_GT(Price(i), Price(i - 1)) << i;
}

TEST_F(GarageTest, BuyingVehicleThreeWithExactlyItsPriceLeavesNothing) {
  store.SetInt("totalCoins", Price(3));
  Open();
  // StepNext() waits out the whole move each time, so the three steps arrive one after the other
  // and end on index 3.
  for (int i = 0; i < 3; ++i) StepNext();
  ASSERT_EQ(Upgrade::carIndex, 3);
  EXPECT_TRUE(Shown(garage->buyBtn));
  EXPECT_FALSE(Shown(garage->selectBtn));
  garage->BuyClick(3);
  // The character at position i is '1' when vehicle i is owned, so here positions 0 (the free
  // vehicle) and 3 are set.
  EXPECT_EQ(store.GetString("vehiclePurchased"), "100100000000000000000000000000");
  EXPECT_EQ(store.GetInt("totalCoins"), 0);
  EXPECT_EQ(Text(garage->totalCoinsText), "0");
  EXPECT_EQ(GameEnum::latestVehicleUnlocked(), 3);
  EXPECT_TRUE(Shown(garage->selectBtn));
  EXPECT_FALSE(Shown(garage->buyBtn));
  Close();
  Open();
  EXPECT_EQ(Upgrade::carIndex, 3);
  EXPECT_EQ(ShownCar(), garage->myCars[3]);
}

TEST_F(GarageTest, TooFewCoinsChangeNothing) {
  store.SetInt("totalCoins", Price(1) - 1);
  Open();
  StepNext();
  // The trace is shared by the whole process and has already recorded the opening and the step.
  // Emptying it here leaves only what BuyClick records, and the last check then fails on an event
  // of any kind.
  tr::Trace::Shared().Clear();
  garage->BuyClick(1);
  EXPECT_EQ(store.GetString("vehiclePurchased"), GameEnum::defaultOwnership);
  EXPECT_EQ(store.GetInt("totalCoins"), Price(1) - 1);
  EXPECT_EQ(Text(garage->totalCoinsText), std::to_string(Price(1) - 1));
  EXPECT_TRUE(Shown(garage->buyBtn));
  EXPECT_FALSE(Shown(garage->selectBtn));
  EXPECT_TRUE(tr::Trace::Shared().Events().empty());  // not one store write
}

TEST_F(GarageTest, StepsOutToTheFarCameraForTheBigVehiclesAndBack) {
  // Indexes count from 0 and the counter from 1: index 4 reads 5/30, and the next step reaches
  // index 5, shown as 6/30. Indexes 5 and 6 use the far camera, index 7 the near one.
  OpenOn(4);
  tr::Vec3 start = CameraPosition();
  StepNext();  // vehicle 6 of 30 is a far one
  ExpectNear(CameraPosition(), kFarPosition);
  EXPECT_NEAR(garage->mainCam->transform().eulerAngles().x, 10, 1e-2);
  EXPECT_NEAR(garage->mainCam->transform().eulerAngles().y, 180, 1e-2);
  EXPECT_EQ(Text(garage->currentCarDisplayTxt), "6/30");
  StepNext();  // 7 is far too
  ExpectNear(CameraPosition(), kFarPosition);
  EXPECT_EQ(Text(garage->currentCarDisplayTxt), "7/30");
  StepNext();  // 8 is not
  ExpectNear(CameraPosition(), start);
  // The angles must return along with the position, since the far view also turns the camera.
  ExpectNear(garage->mainCam->transform().localEulerAngles(), garage->camInitRotation);
  EXPECT_EQ(Text(garage->currentCarDisplayTxt), "8/30");
  EXPECT_EQ(ShownCar(), garage->myCars[7]);
}

// Whenever the garage is shown its labels, counter, camera and arrows match the
// vehicle on the stand, whatever was shown when it was left.
TEST_F(GarageTest, OpeningFramesTheVehicleOnTheStand) {
  struct Case {
    int index;
    const char* counter;
    const char* name;
    bool far;
  };
  // The order matters for the camera: going from index 5 to index 2 exposes a view left at the far
  // position, and the last case goes from near to far. Indexes 0 and 29 are also the two ends,
  // where one arrow must be hidden.
  for (const Case& c : {Case{5, "6/30", "Karbaria", true}, Case{2, "3/30", "Kentle", false},
                        Case{0, "1/30", "Jcura ", false}, Case{29, "30/30", "Luxury lane", true}}) {
    Close();  // left on another vehicle, opened again
    OpenOn(c.index);
    ExpectNear(CameraPosition(), c.far ? kFarPosition : garage->camInitPos);
    EXPECT_EQ(Text(garage->currentCarDisplayTxt), c.counter);
    EXPECT_EQ(Text(garage->vehicleNameTxt), c.name);
    EXPECT_EQ(garage->previousBtn->activeSelf(), c.index > 0) << "no way back from the first vehicle";
    EXPECT_EQ(garage->nextBtn->activeSelf(), c.index < 29);
  }
}

// Timeline of one step: the stand sinks from -463 to -500 by 0.4 s, the vehicle changes after the
// bottom but before 0.52 s, and by 0.92 s the stand is back at rest. Only its height moves.
TEST_F(GarageTest, TheStandDipsAndTheVehicleChangesOnTheWayUp) {
  Open();
  tr::Object* stand = garage->baseObject;
  tr::Vec3 rest = stand->transform.localPosition();
  EXPECT_FLOAT_EQ(rest.y, -463);
  // The click is made directly because StepNext() would run past the moments checked here.
  garage->NextClick();
  Seconds(0.4);  // the bottom of the dip
  EXPECT_NEAR(stand->transform.localPosition().y, -500, 0.5);
  EXPECT_EQ(Upgrade::carIndex, 0);
  // Seconds() works in whole frames: 0.12 s becomes 7 frames, which with the 24 before makes 31,
  // or about 0.517 s.
  Seconds(0.12);  // 0.52 s: the change has happened inside the rise
  EXPECT_EQ(Upgrade::carIndex, 1);
  EXPECT_EQ(ShownCar(), garage->myCars[1]);
  EXPECT_LT(stand->transform.localPosition().y, -463);
  Seconds(0.4);
  EXPECT_NEAR(stand->transform.localPosition().y, -463, 1e-3);
  EXPECT_FLOAT_EQ(stand->transform.localPosition().x, rest.x);
  EXPECT_FLOAT_EQ(stand->transform.localPosition().z, rest.z);
}

TEST_F(GarageTest, TheArrowsStopAtBothEndsOfTheList) {
  Open();
  // A step beyond the end must leave the index alone, not wrap round to vehicle 29. The same is
  // checked after index 29 further down.
  StepPrevious();
  EXPECT_EQ(Upgrade::carIndex, 0);
  StepNext();
  EXPECT_TRUE(Shown(garage->previousBtn));
  StepPrevious();
  EXPECT_EQ(Upgrade::carIndex, 0);
  EXPECT_FALSE(Shown(garage->previousBtn));
  Close();
  OpenOn(28);
  StepNext();
  EXPECT_EQ(Upgrade::carIndex, 29);
  EXPECT_FALSE(Shown(garage->nextBtn));
  StepNext();
  EXPECT_EQ(Upgrade::carIndex, 29);
  EXPECT_EQ(Text(garage->vehicleNameTxt), "Luxury lane");
}

TEST_F(GarageTest, WithEveryVehicleOwnedOnlySelectShows) {
  store.SetString("vehiclePurchased", std::string(30, '1'));
  // With this balance, a hidden BUY button can't be put down to a lack of coins.
  store.SetInt("totalCoins", 1000000);
  Open();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(garage->selectBtn)) << i;
    EXPECT_FALSE(Shown(garage->buyBtn)) << i;
    EXPECT_FALSE(Shown(garage->ShareBtn)) << i;
    StepNext();
  }
}

TEST_F(GarageTest, StatsFollowTheVehicleShown) {
  OpenOn(2);
  const content::VehicleEntry& entry = content::VehicleCatalog()[2];
  EXPECT_EQ(Text(garage->truckPowerTxt), entry.power);
  // The names differ on the two sides: the torque label shows the catalogue's speed, and the
  // chassis label below shows its grip.
  EXPECT_EQ(Text(garage->truckTorqueTxt), entry.speed);
  EXPECT_EQ(Text(garage->truckWeightTxt), entry.weight);
  EXPECT_EQ(Text(garage->truckChassisTxt), entry.grip);
  EXPECT_EQ(Text(garage->vehicleNameTxt), "Kentle");
  EXPECT_EQ(Text(garage->priceText), std::to_string(entry.price));
}

TEST_F(GarageTest, AStoredVehiclePastTheListShowsTheFirstOne) {
  // 30 is the first index past the last vehicle, 99 is far beyond it and -4 lies before the start.
  // All of them fall back to index 0, not to the nearest end.
  for (int stored : {30, 99, -4}) {
    OpenOn(stored);
    EXPECT_EQ(Upgrade::carIndex, 0) << stored;
    EXPECT_EQ(ShownCar(), garage->myCars[0]) << stored;
    Close();
  }
}

TEST_F(GarageTest, AShortOwnershipStringIsPaddedWhenAVehicleIsBought) {
  store.SetString("vehiclePurchased", "1");
  store.SetInt("totalCoins", Price(3));
  OpenOn(3);
  EXPECT_TRUE(Shown(garage->buyBtn));  // a character past the end reads as not owned
  garage->BuyClick(3);
  // The stored "1" is filled up with '0' to the full 30 characters before position 3 is set, so
  // the vehicles in between stay unowned.
  EXPECT_EQ(store.GetString("vehiclePurchased"), "100100000000000000000000000000");
  EXPECT_EQ(store.GetInt("totalCoins"), 0);
}

TEST_F(GarageTest, ALongerOwnershipStringKeepsItsTail) {
  // This makes 32 characters for 30 vehicles. Buying may change position 2 only; the two extra
  // characters must come through as they were, not be cut off.
  store.SetString("vehiclePurchased", GameEnum::defaultOwnership + "01");
  store.SetInt("totalCoins", Price(2));
  OpenOn(2);
  garage->BuyClick(2);
  EXPECT_EQ(store.GetString("vehiclePurchased"), "101000000000000000000000000000" + std::string("01"));
}

TEST_F(GarageTest, AVehicleWithoutAPriceCannotBeBought) {
  // Only indexes 0 to 4 keep a price. The list is cut before the page opens, because the label
  // gets its "--" on opening, and the large balance leaves the missing price as the one reason to
  // refuse.
  garage->vehicleCostArray.resize(5);
  store.SetInt("totalCoins", 1000000);
  OpenOn(7);
  EXPECT_EQ(Text(garage->priceText), "--");
  garage->BuyClick(7);
  EXPECT_EQ(store.GetString("vehiclePurchased"), GameEnum::defaultOwnership);
  EXPECT_EQ(store.GetInt("totalCoins"), 1000000);
}

TEST_F(GarageTest, AnOwnedVehicleIsNeverChargedAgain) {
  // The balance covers the price twice, so a second charge would go through and leave 0 instead of
  // Price(1).
  store.SetInt("totalCoins", Price(1) * 2);
  OpenOn(1);
  garage->BuyClick(1);
  garage->BuyClick(1);  // a second dispatch of a double tap
  EXPECT_EQ(store.GetInt("totalCoins"), Price(1));
  // 40 and -1 lie outside the 30 vehicles, and such an index must be refused without touching the
  // balance.
  garage->BuyClick(40);
  garage->BuyClick(-1);
  EXPECT_EQ(store.GetInt("totalCoins"), Price(1));
}

TEST_F(GarageTest, ShortStatListsLeaveTheirLabelsAlone) {
  garage->vehicleSpeed.resize(3);
  OpenOn(10);
  // The marker is set after opening, which has already filled in the labels. Calling
  // ChangeTruckDetails() again then shows that it skips the label without an entry (speeds remain
  // for indexes 0 to 2 only) and still writes the others.
  garage->truckTorqueTxt->text = "-";
  garage->ChangeTruckDetails();
  EXPECT_EQ(Text(garage->truckTorqueTxt), "-");
  EXPECT_EQ(Text(garage->truckPowerTxt), content::VehicleCatalog()[10].power);
}

TEST_F(GarageTest, SharingIsRecorded) {
  garage->ShareClick();
  // The flag is stored as the text "true", not as a number, so code that reads it has to compare
  // strings.
  EXPECT_EQ(store.GetString("isShareDone"), "true");
}

TEST_F(GarageTest, TheHandHintShowsOnceForTwoSeconds) {
  Open();
  tr::Object* hint = page->Find("HandHelp/HandHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->activeSelf());
  // The key is written while the hint is still up, not when it goes, so a player who leaves within
  // the two seconds has still seen it.
  EXPECT_TRUE(store.HasKey("handhelp"));
  Seconds(1.9);
  EXPECT_TRUE(hint->activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(GarageTest, TheHandHintStaysAwayOnceSeen) {
  store.SetInt("handhelp", 1);
  Open();
  EXPECT_FALSE(page->Find("HandHelp/HandHint")->activeSelf());
}

// An owned vehicle has nothing left to pay, so its price card steps aside;
// stepping on to one for sale brings it back with the price.
TEST_F(GarageTest, OnlyAVehicleForSaleShowsItsPrice) {
  Open();
  EXPECT_FALSE(Shown(garage->pricePanel));
  StepNext();
  EXPECT_TRUE(Shown(garage->pricePanel));
  EXPECT_EQ(Text(garage->priceText), std::to_string(Price(1)));
  store.SetInt("totalCoins", Price(1));
  // The coins went straight into the store while the page was open, so the shown total has to be
  // refreshed by hand.
  garage->UpdateCoinText();
  garage->BuyClick(1);
  EXPECT_FALSE(Shown(garage->pricePanel));
}

// BUY with too few coins says so for a moment, then the notice goes by itself.
TEST_F(GarageTest, BuyingWithTooFewCoinsShowsANoticeForAMoment) {
  store.SetInt("totalCoins", Price(1) - 1);
  Open();
  StepNext();
  EXPECT_FALSE(Shown(garage->shortOfCoins));
  garage->BuyClick(1);
  ASSERT_TRUE(Shown(garage->shortOfCoins));
  EXPECT_EQ(Text(garage->shortOfCoins->GetComponentInChildren<tr::Text>()), "NOT ENOUGH COINS");
  // The two waits stop 0.2 s before and 0.2 s after the notice's time, so the test follows the
  // constant if it changes.
  Seconds(Upgrade::kShortOfCoinsSeconds - 0.2);
  EXPECT_TRUE(Shown(garage->shortOfCoins));
  Seconds(0.4);
  EXPECT_FALSE(Shown(garage->shortOfCoins));
  EXPECT_EQ(store.GetInt("totalCoins"), Price(1) - 1);
}

}  // namespace
}  // namespace garagetest
