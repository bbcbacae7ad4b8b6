#pragma once
// The vehicle garage: shows one of the 30 vehicles on a stand, steps through
// them (the stand dips while the vehicle changes, the camera pulls back for
// the big ones), shows each one's name, stats and price, buys vehicles with
// coins and sends an owned one on to the level selection. `carIndex` is the
// vehicle shown last, and the one the level scene gives the player.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Easing.h"
#include "platform/core/Register.h"

namespace tr {
class Camera;
class Text;
}  // namespace tr

class Upgrade : public tr::Component {
  TR_COMPONENT(Upgrade)

 public:
  static Upgrade* _instance;
  static int carIndex;  // kept for the whole run: the level scene reads it

  std::vector<tr::Object*> myCars;  // display objects, index = vehicle index
  tr::Object* nextBtn = nullptr;
  tr::Object* previousBtn = nullptr;
  tr::Object* selectBtn = nullptr;
  tr::Object* buyBtn = nullptr;
  tr::Object* ShareBtn = nullptr;  // never shown in the garage
  tr::Object* loading = nullptr;
  tr::Text* priceText = nullptr;
  tr::Object* pricePanel = nullptr;     // hidden for an owned vehicle: there is nothing left to pay
  tr::Object* shortOfCoins = nullptr;   // a brief notice when BUY asks for more than the balance
  tr::Text* totalCoinsText = nullptr;
  tr::Text* currentCarDisplayTxt = nullptr;  // "6/30"
  tr::Text* truckPowerTxt = nullptr;
  tr::Text* truckTorqueTxt = nullptr;   // shows the speed text
  tr::Text* truckWeightTxt = nullptr;
  tr::Text* truckChassisTxt = nullptr;  // shows the grip text
  tr::Text* vehicleNameTxt = nullptr;
  int vehicleCost = 0;                  // coins, the current vehicle's price
  std::vector<int> vehicleCostArray;    // coins per vehicle index
  int totalCoins = 0;                   // the balance as last read from the store
  std::string vehiclePurchasedStr;      // the page's copy of the ownership string
  std::vector<std::string> vehiclePower;   // each stat list is empty or one text per vehicle
  std::vector<std::string> vehicleSpeed;
  std::vector<std::string> vehicleWeight;
  std::vector<std::string> vehicleGrip;
  tr::Camera* mainCam = nullptr;
  tr::Vec3 camInitPos;       // world position, saved before the first frame
  tr::Vec3 camInitRotation;  // local Euler degrees, saved before the first frame
  tr::Object* baseObject = nullptr;  // the stand

  static const std::array<std::string, 30> vehicleName;
  // 1-based vehicle numbers that get the far camera.
  static constexpr std::array<int, 9> zoomOutIndexArray{6, 7, 9, 10, 14, 19, 23, 27, 30};
  static constexpr tr::Ease effectType = tr::Ease::InQuint;
  static constexpr float time = 0.8f;  // seconds of each camera tween
  static constexpr float kShortOfCoinsSeconds = 1.5f;  // how long the notice stays
  static constexpr float kStandRestY = -463;  // local y of the stand at rest
  static constexpr float kStandDipY = -500;   // local y at the bottom of its dip between vehicles

  void NextClick();
  void PreviousClick();
  void BuyClick(int index);
  void HideShortOfCoins();
  void SelectClick();
  void ShareClick();
  void UpdateCoinText();
  void CheckBuyBtn();
  void CarUnlockCheck(int index);
  void ChangeTruckDetails();
  void CheckAllOwnedButtons();
  // The vehicle change that next and previous schedule inside the stand's dip.
  void ShowNextCar();
  void ShowPreviousCar();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowShortOfCoins();
  bool Purchase(int index, int price);  // one store transaction; false when nothing landed
  int CarCount() const { return static_cast<int>(myCars.size()); }
  void ShowCar(int index, bool shown) const;
  void DipStand() const;
  void FrameCamera(bool animate = true) const;
  void ShowArrows() const;
  static bool AllOwned();
};
