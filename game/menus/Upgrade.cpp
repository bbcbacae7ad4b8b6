/*
 * Runs the garage page around one index, carIndex. OnEnable takes the index from the saved state,
 * shows that display object and brings price, buttons, texts and camera into line with it. The
 * arrow clicks only start the stand's dip and schedule ShowNextCar or ShowPreviousCar, which move
 * the index and refresh the page around it. CheckBuyBtn leaves the price in vehicleCost, and
 * BuyClick charges it through one store transaction in Purchase. Coins and ownership live in the
 * store; totalCoins and vehiclePurchasedStr are copies that must be read again after a change.
 */
#include "game/menus/Upgrade.h"

#include <algorithm>
#include <climits>

#include "game/menus/MenuSteps.h"
#include "game/menus/PageHandler.h"
#include "game/state/GameEnum.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

Upgrade* Upgrade::_instance = nullptr;
int Upgrade::carIndex = 0;

// The position is the vehicle index. Names repeat, Rordai for instance at 4 and 27, so a name can
// be shown but cannot identify a vehicle.
const std::array<std::string, 30> Upgrade::vehicleName{
    "Jcura ",      "Rugatte",     "Kentle",    "Rodge",       "Rordai",     "Karbaria",
    "Brave Riger", "Lifesaver",   "Reeper",    "Jasey Rerguson", "Solvo X80", "Kebel",
    "Samborginee", "Daltra",      "jazda",     "Rondai",      "Huget",      "Cherystler",
    "Amber",       "Taxi Cab",    "Quand Yover", "Cherystler", "Blue Star", "Quand Yover",
    "Denaulto",    "Tinky",       "Flipper",   "Rordai",      "Police Car", "Luxury lane"};

namespace {

constexpr int kNotForSale = INT_MAX;  // a vehicle the price list does not reach
constexpr float kDipSeconds = 0.4f;
// Both delays count from the click and have to fall between 0.4 s, when the stand reaches the
// bottom, and 0.8 s, when it is up again: next swaps 0.1 s into the rise, previous 0.2 s.
constexpr float kNextSwapDelay = 0.5f;
constexpr float kPreviousSwapDelay = 0.6f;
constexpr tr::Vec3 kFarCameraPosition{-5, 16, 29};
constexpr tr::Vec3 kFarCameraEuler{10, -180, 0};

// An index past a list the editor filled short is a data fault: say so, show nothing.
const std::string* Entry(const std::vector<std::string>& list, int index, const char* what) {
  if (index >= 0 && index < static_cast<int>(list.size())) return &list[index];
  tr::Log::Warn(std::string("garage has no ") + what + " text for vehicle " + std::to_string(index));
  return nullptr;
}

// Does nothing when either pointer is null, so the result of Entry can be passed straight in.
void Write(tr::Text* label, const std::string* text) {
  if (label && text) label->text = *text;
}

}  // namespace

// The camera's start pose is taken before the page is first shown, which already frames the stand.
void Upgrade::Awake() {
  _instance = this;
  if (!mainCam) return;
  // The position is in world space but the rotation is local, so FrameCamera has to put them back
  // with the matching calls: SetPosition or Move for one, SetLocalEulerAngles or RotateLocal for
  // the other.
  camInitPos = mainCam->transform().position();
  camInitRotation = mainCam->transform().localEulerAngles();
}

void Upgrade::OnEnable() {
  vehiclePurchasedStr = tr::Store().GetString(GameEnum::vehiclePurchased);
  carIndex = GameEnum::latestVehicleUnlocked();
  // With an empty list the index is left alone, since there is no vehicle 0 to fall back on.
  if (CarCount() > 0 && (carIndex < 0 || carIndex >= CarCount())) {
    tr::Log::Warn("stored vehicle " + std::to_string(carIndex) + " is not in the garage; showing vehicle 0");
    carIndex = 0;
  }
  // All are hidden first because carIndex was just read afresh: the vehicle left on the stand at
  // the last visit may be a different one.
  for (int i = 0; i < CarCount(); ++i) ShowCar(i, false);
  ShowCar(carIndex, true);
  CheckBuyBtn();
  UpdateCoinText();
  PageHandler::Record(PageHandler::pageTypeEnum::upgrade);
  ChangeTruckDetails();
  MenuSteps::SetShown(ShareBtn, false);
  MenuSteps::SetShown(loading, false);
  CheckAllOwnedButtons();
  // Whatever was on the stand when the page was left, the labels, counter,
  // camera and arrows now match the vehicle shown.
  FrameCamera(false);
  ShowArrows();
  MenuSteps::AnnouncePage(MenuSteps::kAdPageUpgrade);
}

// A vehicle change still on its way when the player selects (or leaves) must
// not land afterwards: the level would get a vehicle the player does not own.
void Upgrade::OnDisable() {
  CancelInvoke("ShowNextCar");
  CancelInvoke("ShowPreviousCar");
}

void Upgrade::ShowArrows() const {
  MenuSteps::SetShown(previousBtn, carIndex > 0);
  MenuSteps::SetShown(nextBtn, carIndex < CarCount() - 1);
}

// An index outside the list is ignored, which lets callers pass a neighbour such as carIndex - 1,
// or the index of an empty garage, without a check of their own.
void Upgrade::ShowCar(int index, bool shown) const {
  if (index >= 0 && index < CarCount()) MenuSteps::SetShown(myCars[index], shown);
}

bool Upgrade::AllOwned() {
  std::string ownership = tr::Store().GetString(GameEnum::vehiclePurchased);
  for (int i = 0; i < GameEnum::totalVehicles; ++i) {
    if (!GameEnum::IsVehicleOwned(ownership, i)) return false;
  }
  return true;
}

// Refreshes more than the label: BuyClick compares the price with totalCoins, so coins credited
// through Store::AddCoins while the garage is alive count for the next purchase too.
void Upgrade::UpdateCoinText() {
  totalCoins = tr::Store().GetInt(GameEnum::totalCoins);
  if (totalCoinsText) totalCoinsText->text = std::to_string(totalCoins);
}

void Upgrade::CheckBuyBtn() {
  bool priced = carIndex >= 0 && carIndex < static_cast<int>(vehicleCostArray.size());
  if (!priced) tr::Log::Warn("garage has no price for vehicle " + std::to_string(carIndex) + "; it is not for sale");
  // BuyClick charges this value, so CheckBuyBtn has to run after each change of carIndex. Without
  // a price it becomes INT_MAX, which a smaller balance fails to meet.
  vehicleCost = priced ? vehicleCostArray[carIndex] : kNotForSale;
  if (priceText) priceText->text = priced ? std::to_string(vehicleCost) : "--";
  CarUnlockCheck(carIndex);
}

void Upgrade::CarUnlockCheck(int index) {
  if (AllOwned()) return;
  bool owned = GameEnum::IsVehicleOwned(vehiclePurchasedStr, index);
  MenuSteps::SetShown(selectBtn, owned);
  MenuSteps::SetShown(buyBtn, !owned);
  MenuSteps::SetShown(pricePanel, !owned);
}

// The name follows the stand even when the editor left the stat lists empty.
void Upgrade::ChangeTruckDetails() {
  bool named = carIndex >= 0 && carIndex < static_cast<int>(vehicleName.size());
  Write(vehicleNameTxt, named ? &vehicleName[carIndex] : nullptr);
  // An empty power list skips all four stats, whereas an empty speed, weight or grip list skips
  // only its own label.
  if (vehiclePower.empty()) return;
  Write(truckPowerTxt, Entry(vehiclePower, carIndex, "power"));
  if (!vehicleSpeed.empty()) Write(truckTorqueTxt, Entry(vehicleSpeed, carIndex, "speed"));
  if (!vehicleWeight.empty()) Write(truckWeightTxt, Entry(vehicleWeight, carIndex, "weight"));
  if (!vehicleGrip.empty()) Write(truckChassisTxt, Entry(vehicleGrip, carIndex, "grip"));
}

void Upgrade::CheckAllOwnedButtons() {
  if (!AllOwned()) return;
  MenuSteps::SetShown(ShareBtn, false);
  MenuSteps::SetShown(buyBtn, false);
  MenuSteps::SetShown(selectBtn, true);
  MenuSteps::SetShown(pricePanel, false);
}

void Upgrade::NextClick() {
  DipStand();
  Invoke("ShowNextCar", kNextSwapDelay);
}

void Upgrade::PreviousClick() {
  DipStand();
  Invoke("ShowPreviousCar", kPreviousSwapDelay);
}

// Checks the range when the delay ends, not at the click, because several clicks can be waiting.
// With 30 vehicles and index 28, the first call shows 29, hides 28 and removes the next arrow; a
// second call returns at once.
void Upgrade::ShowNextCar() {
  int last = CarCount() - 1;
  if (carIndex >= last) return;
  carIndex = std::max(carIndex + 1, 0);
  FrameCamera();
  MenuSteps::SetShown(previousBtn, true);
  ShowCar(carIndex, true);
  ShowCar(carIndex - 1, false);
  if (carIndex == last) MenuSteps::SetShown(nextBtn, false);
  CheckBuyBtn();
  ChangeTruckDetails();
}

void Upgrade::ShowPreviousCar() {
  if (carIndex <= 0) return;
  // The limit matters only for an index past the end: 40 in a garage of 30 becomes 29, the last
  // vehicle, instead of 39.
  carIndex = std::min(carIndex - 1, CarCount() - 1);
  FrameCamera();
  MenuSteps::SetShown(nextBtn, true);
  ShowCar(carIndex, true);
  ShowCar(carIndex + 1, false);
  if (carIndex == 0) MenuSteps::SetShown(previousBtn, false);
  CheckBuyBtn();
  ChangeTruckDetails();
}

// Down out of sight and back up; the vehicle changes while the stand rises.
void Upgrade::DipStand() const {
  tr::Object* stand = baseObject;
  if (!stand) return;
  // Only x and z come from the current position. The two heights are constants, so a click in the
  // middle of a dip does not take a half-lowered stand as its resting place.
  tr::Vec3 rest = stand->transform.localPosition();
  tr::Tweens::MoveLocal(stand, {rest.x, kStandDipY, rest.z}, kDipSeconds)
      .SetEase(tr::Ease::OutSine)
      .SetOnComplete([stand, rest] {
        tr::Tweens::MoveLocal(stand, {rest.x, kStandRestY, rest.z}, kDipSeconds).SetEase(tr::Ease::OutSine);
      });
}

// The list of far vehicles is 1-based like the counter on the page: carIndex 5 gives number 6,
// which is in the list, so the far pose is used and the counter starts with 6. The pose is set
// directly when animate is false, as on opening the page, and tweened otherwise. The counter is
// written even without a camera.
void Upgrade::FrameCamera(bool animate) const {
  int number = carIndex + 1;
  if (mainCam) {
    tr::Object* camera = &mainCam->gameObject();
    bool far = std::find(zoomOutIndexArray.begin(), zoomOutIndexArray.end(), number) != zoomOutIndexArray.end();
    if (!animate) {
      if (far) camera->transform.SetPositionAndRotation(kFarCameraPosition, tr::Quat::Euler(kFarCameraEuler));
      else {
        camera->transform.SetPosition(camInitPos);
        camera->transform.SetLocalEulerAngles(camInitRotation);
      }
    } else if (far) {
      tr::Tweens::Move(camera, kFarCameraPosition, time).SetEase(effectType);
      tr::Tweens::Rotate(camera, kFarCameraEuler, time).SetEase(effectType);
    } else {
      tr::Tweens::Move(camera, camInitPos, time).SetEase(effectType);
      tr::Tweens::RotateLocal(camera, camInitRotation, time).SetEase(effectType);
    }
  }
  if (currentCarDisplayTxt) currentCarDisplayTxt->text = std::to_string(number) + "/" + std::to_string(CarCount());
}

void Upgrade::BuyClick(int index) {
  if (index < 0 || index >= std::max(CarCount(), GameEnum::totalVehicles)) {
    tr::Log::Warn("no vehicle " + std::to_string(index) + " to buy");
    return;
  }
  // A second dispatch of a quick double tap must not charge for the same vehicle twice.
  if (GameEnum::IsVehicleOwned(tr::Store().GetString(GameEnum::vehiclePurchased), index)) return;
  // vehicleCost belongs to the vehicle on the stand, so another index must not be charged with it;
  // it gets the not-for-sale price instead.
  int price = index == carIndex ? vehicleCost : kNotForSale;
  if (index != carIndex) tr::Log::Warn("only the vehicle on the stand can be bought");
  if (totalCoins < price) {
    ShowShortOfCoins();
    return;
  }
  bool bought = Purchase(index, price);
  // Both copies are read again even when the purchase failed, since Purchase may have refused
  // because the store no longer matched them.
  vehiclePurchasedStr = tr::Store().GetString(GameEnum::vehiclePurchased);
  totalCoins = tr::Store().GetInt(GameEnum::totalCoins);
  UpdateCoinText();
  if (!bought) {
    tr::Log::Error("the purchase of vehicle " + std::to_string(index) + " did not go through");
    return;
  }
  CarUnlockCheck(index);
}

// The vehicle and its price land together or not at all, whatever the disk or
// another copy of the game does meanwhile: both are read again inside.
bool Upgrade::Purchase(int index, int price) {
  tr::KeyValueStore& store = tr::Store();
  return store.Update([&] {
    std::string ownership = store.GetString(GameEnum::vehiclePurchased);
    // Both refusals come before the first write, so returning false here leaves nothing half done.
    if (GameEnum::IsVehicleOwned(ownership, index) || store.GetInt(GameEnum::totalCoins) < price) return false;
    // A stored string of another length is padded rather than written past its end.
    if (static_cast<int>(ownership.size()) <= index) ownership.resize(std::max(index + 1, GameEnum::totalVehicles), '0');
    // One character stands for one vehicle. If "10" was stored and index is 5, the string has by
    // now grown to at least six characters, the new ones '0', and character 5 becomes '1'.
    ownership[index] = '1';
    store.SetString(GameEnum::vehiclePurchased, ownership);
    store.AddInt(GameEnum::totalCoins, -price);
    GameEnum::SetLatestVehicleUnlocked(index);
    return true;
  });
}

void Upgrade::ShowShortOfCoins() {
  if (!shortOfCoins) return;
  MenuSteps::SetShown(shortOfCoins, true);
  // Restarts the time for a repeated press. With presses at 0 s and 1 s the notice goes at 2.5 s;
  // without the cancel the first timer would hide it at 1.5 s.
  CancelInvoke("HideShortOfCoins");
  Invoke("HideShortOfCoins", kShortOfCoinsSeconds);
}

void Upgrade::HideShortOfCoins() { MenuSteps::SetShown(shortOfCoins, false); }

void Upgrade::SelectClick() {
  MenuSteps::PlaySound(MenuSteps::kSoundStep);
  if (PageHandler::_instance) PageHandler::_instance->Open_LevelSelection();
}

void Upgrade::ShareClick() { tr::Store().SetString(GameEnum::isShareDone, "true"); }

TR_REGISTER(Upgrade, tr::Component) {
  r.Instance(&Upgrade::_instance);
  r.StaticField("carIndex", &Upgrade::carIndex);
  r.Field("myCars", &Upgrade::myCars);
  r.Field("nextBtn", &Upgrade::nextBtn);
  r.Field("previousBtn", &Upgrade::previousBtn);
  r.Field("selectBtn", &Upgrade::selectBtn);
  r.Field("buyBtn", &Upgrade::buyBtn);
  r.Field("ShareBtn", &Upgrade::ShareBtn);
  r.Field("loading", &Upgrade::loading);
  r.Field("priceText", &Upgrade::priceText);
  r.Field("pricePanel", &Upgrade::pricePanel);
  r.Field("shortOfCoins", &Upgrade::shortOfCoins);
  r.Field("totalCoinsText", &Upgrade::totalCoinsText);
  r.Field("currentCarDisplayTxt", &Upgrade::currentCarDisplayTxt);
  r.Field("truckPowerTxt", &Upgrade::truckPowerTxt);
  r.Field("truckTorqueTxt", &Upgrade::truckTorqueTxt);
  r.Field("truckWeightTxt", &Upgrade::truckWeightTxt);
  r.Field("truckChassisTxt", &Upgrade::truckChassisTxt);
  r.Field("vehicleNameTxt", &Upgrade::vehicleNameTxt);
  r.Field("vehicleCost", &Upgrade::vehicleCost);
  r.Field("vehicleCostArray", &Upgrade::vehicleCostArray);
  r.Field("totalCoins", &Upgrade::totalCoins);
  r.Field("vehiclePurchasedStr", &Upgrade::vehiclePurchasedStr);
  r.Field("vehiclePower", &Upgrade::vehiclePower);
  r.Field("vehicleSpeed", &Upgrade::vehicleSpeed);
  r.Field("vehicleWeight", &Upgrade::vehicleWeight);
  r.Field("vehicleGrip", &Upgrade::vehicleGrip);
  r.Field("mainCam", &Upgrade::mainCam);
  r.Field("camInitPos", &Upgrade::camInitPos);
  r.Field("camInitRotation", &Upgrade::camInitRotation);
  r.Field("baseObject", &Upgrade::baseObject);
  r.Constant("vehicleName", std::vector<std::string>(Upgrade::vehicleName.begin(), Upgrade::vehicleName.end()));
  r.Constant("zoomOutIndexArray",
             std::vector<int>(Upgrade::zoomOutIndexArray.begin(), Upgrade::zoomOutIndexArray.end()));
  r.Constant("effectType", static_cast<int>(Upgrade::effectType));
  r.Constant("time", Upgrade::time);
  r.Op("NextClick", &Upgrade::NextClick);
  r.Op("PreviousClick", &Upgrade::PreviousClick);
  r.Op("BuyClick", &Upgrade::BuyClick);
  r.Op("HideShortOfCoins", &Upgrade::HideShortOfCoins);
  r.Op("SelectClick", &Upgrade::SelectClick);
  r.Op("ShareClick", &Upgrade::ShareClick);
  r.Op("UpdateCoinText", &Upgrade::UpdateCoinText);
  r.Op("CheckBuyBtn", &Upgrade::CheckBuyBtn);
  r.Op("CarUnlockCheck", &Upgrade::CarUnlockCheck);
  r.Op("ChangeTruckDetails", &Upgrade::ChangeTruckDetails);
  r.Op("CheckAllOwnedButtons", &Upgrade::CheckAllOwnedButtons);
  // The click handlers and OnDisable pass these two names as text to Invoke and CancelInvoke, so a
  // rename has to change both places.
  r.Op("ShowNextCar", &Upgrade::ShowNextCar);
  r.Op("ShowPreviousCar", &Upgrade::ShowPreviousCar);
}
