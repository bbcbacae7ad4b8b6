/*
 * Builds the garage: a page of labels and buttons and, apart from it, a 3D scene with its own
 * camera, light and stand of vehicles. The builders store pointers to what they create in the
 * page's Upgrade component, so that component is added before they run. Buttons other than SHARE
 * report by name to the page's UIInputHandler. Page and scene are both left inactive; the scene is
 * a root of its own, which GarageEnvironmentOf finds again from the page.
 */
#include "content/menu/GaragePage.h"

#include <string>

#include "content/VehicleCatalog.h"
#include "content/WidgetKit.h"
#include "content/look/UiPictures.h"
#include "content/menu/MenuPages.h"
#include "content/menu/MenuSolid.h"
#include "game/camera_controls/UIInputHandler.h"
#include "game/menus/Upgrade.h"
#include "game/menus/UpgradeHandHelp.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/VehicleVisual.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace content {

namespace {

using namespace levelui;
using menu::Solid;

// The garage sits on a layer of its own: its camera draws nothing else.
constexpr int kGarageLayer = 10;
// The stand rests at the garage's local height, far below its parent, so
// the parent is lifted by as much: at rest the stand's top is at world kStandTop.
constexpr tr::Vec3 kStandTop{-5, 10.5f, 10};
// Near pose for the ordinary vehicles; the big ones get the controller's far pose.
constexpr tr::Vec3 kCameraPosition{-5, 14, 24};
constexpr tr::Vec3 kCameraEuler{8, 180, 0};
constexpr float kDisplayScale = 2;  // the vehicles fill the frame at these distances
constexpr float kDisplayYaw = 35;  // three-quarter view, nose towards the camera and to the left

constexpr tr::Color kFloor{0.16f, 0.17f, 0.20f, 1};
constexpr tr::Color kWall{0.24f, 0.27f, 0.33f, 1};
constexpr tr::Color kPlinth{0.62f, 0.64f, 0.70f, 1};
constexpr tr::Color kBackground{0.07f, 0.08f, 0.11f, 1};

const char* const kEnvironmentName = "UpgradeEnvironment";

void PutOnLayer(tr::Object& object) {
  object.SetLayer(kGarageLayer);
  for (tr::Object* child : object.children()) PutOnLayer(*child);
}

void BuildBackdrop(tr::World& world, tr::Object& environment) {
  tr::Object* backdrop = world.CreateObject("Backdrop", &environment);
  backdrop->transform.SetPosition(kStandTop);
  // Below the plinth's top, so the plinth stands out of it and sinks through it in the dip.
  Solid(world, *backdrop, "Floor", tr::UnitPlane(), kFloor, {0, -0.5f, 0}, {90, 1, 90});
  // The camera looks towards negative z from world z 24, so this wall, at world z 10 - 22 = -12,
  // closes the view behind the stand.
  Solid(world, *backdrop, "BackWall", tr::UnitBox(), kWall, {0, 15, -22}, {90, 30, 1});
  Solid(world, *backdrop, "LeftWall", tr::UnitBox(), kWall, {-30, 15, 0}, {1, 30, 60});
  Solid(world, *backdrop, "RightWall", tr::UnitBox(), kWall, {30, 15, 0}, {1, 30, 60});
  tr::Object* light = world.CreateObject("GarageLight", &environment);
  light->transform.SetEulerAngles({45, 150, 0});
  light->AddComponent<tr::Light>()->intensity = 1.1f;
}

// The stand with every vehicle on it, all hidden until the garage shows one.
tr::Object* BuildStand(tr::World& world, tr::Object& environment, Upgrade& garage) {
  tr::Object* lift = world.CreateObject("StandLift", &environment);
  lift->transform.SetPosition({kStandTop.x, kStandTop.y - Upgrade::kStandRestY, kStandTop.z});
  tr::Object* stand = world.CreateObject("Stand", lift);
  stand->transform.SetLocalPosition({0, Upgrade::kStandRestY, 0});
  // Centred half its thickness down, which brings its top face to the stand's origin, where the
  // vehicles are placed.
  Solid(world, *stand, "Plinth", tr::UnitCylinder(), kPlinth, {0, -0.25f, 0}, {12, 0.5f, 12});
  // The lists filled here run parallel: one index picks a vehicle's model, price and figures, so
  // each pass must add exactly one entry to each list.
  for (int index = 0; index < kVehicleCount; ++index) {
    const VehicleEntry& entry = VehicleCatalog()[index];
    tr::Object* vehicle = world.CreateObject(Upgrade::vehicleName[index], stand);
    vehicle->transform.SetLocalEulerAngles({0, kDisplayYaw, 0});
    vehicle->transform.SetLocalScale({kDisplayScale, kDisplayScale, kDisplayScale});
    BuildVehicleModel(*vehicle, VehicleDesignOf(entry));
    vehicle->SetActive(false);
    garage.myCars.push_back(vehicle);
    garage.vehicleCostArray.push_back(entry.price);
    garage.vehiclePower.emplace_back(entry.power);
    garage.vehicleSpeed.emplace_back(entry.speed);
    garage.vehicleWeight.emplace_back(entry.weight);
    garage.vehicleGrip.emplace_back(entry.grip);
  }
  return stand;
}

tr::Camera* BuildCamera(tr::World& world, tr::Object& environment) {
  tr::Object* holder = world.CreateObject("GarageCamera", &environment);
  holder->transform.SetPosition(kCameraPosition);
  holder->transform.SetLocalEulerAngles(kCameraEuler);
  auto* camera = holder->AddComponent<tr::Camera>();
  camera->depth = 1;  // over the menu's own view while the garage shows
  camera->clearFlags = tr::CameraClear::SolidColor;
  camera->backgroundColor = kBackground;
  // A mask with only bit 10 set, so just the garage's layer is drawn.
  camera->cullingMask = 1 << kGarageLayer;
  return camera;
}

tr::Object* BuildEnvironment(tr::World& world, Upgrade& garage) {
  tr::Object* environment = world.CreateObject(kEnvironmentName);
  BuildBackdrop(world, *environment);
  garage.baseObject = BuildStand(world, *environment, garage);
  garage.mainCam = BuildCamera(world, *environment);
  // Has to follow the three builders: it walks the tree as it stands, and an object added later
  // would stay off the layer and out of the camera's view.
  PutOnLayer(*environment);
  environment->SetActive(false);
  return environment;
}

// A button that goes through the page's dispatcher under its own name.
tr::Object* NamedButton(tr::World& world, tr::Object& page, UIInputHandler& dispatcher, const std::string& name,
                        const std::string& caption, const Place& place) {
  tr::Button* button = MakeButton(world, page, name, caption, place, {});
  // The name serves twice, as the object's name and as the argument passed to the dispatcher's
  // StringName, so renaming a button changes what its click sends.
  button->onClick.bindings.emplace_back(&dispatcher, "StringName", tr::Value(name));
  return &button->gameObject();
}

// Adds a caption with an empty value beside it and returns the value's text. In the 300 wide panel
// the caption spans 15 to 145 and the value 145 to 295.
tr::Text* Stat(tr::World& world, tr::Object& panel, const char* caption, float y) {
  Label(world, panel, std::string(caption) + "Caption", caption, At({0, 1}, {80, y}, {130, 34}), 20, kAccent);
  return Label(world, panel, std::string(caption) + "Value", "", At({0, 1}, {220, y}, {150, 34}), 22);
}

void BuildLabels(tr::World& world, tr::Object& page, Upgrade& garage) {
  garage.vehicleNameTxt = Label(world, page, "VehicleName", "", At({0.5f, 1}, {0, -50}, {520, 60}), 40);
  garage.currentCarDisplayTxt = Label(world, page, "CarCounter", "1/30", At({0.5f, 1}, {0, -100}, {160, 34}), 24);
  tr::Image* purse = Panel(world, page, "CoinPanel", At({1, 1}, {-130, -45}, {220, 60}), kCard);
  Panel(world, purse->gameObject(), "CoinIcon", At({0, 0.5f}, {30, 0}, {36, 36}), kAccent)->sprite =
      PictureOf(UiPicture::Disc);
  garage.totalCoinsText = Label(world, purse->gameObject(), "Coins", "0", At({0.5f, 0.5f}, {20, 0}, {150, 50}), 30);
  tr::Object& stats = Panel(world, page, "StatsPanel", At({0, 0.5f}, {170, 40}, {300, 200}), kCard)->gameObject();
  // Field names and captions differ below: truckTorqueTxt carries SPEED and truckChassisTxt
  // carries GRIP. Rows are 45 apart, and the last one reaches down to 170 + 17 = 187 of the
  // panel's 200.
  garage.truckPowerTxt = Stat(world, stats, "POWER", -35);
  garage.truckTorqueTxt = Stat(world, stats, "SPEED", -80);
  garage.truckWeightTxt = Stat(world, stats, "WEIGHT", -125);
  garage.truckChassisTxt = Stat(world, stats, "GRIP", -170);
  tr::Object& price = Panel(world, page, "PricePanel", At({0.5f, 0}, {0, 150}, {260, 50}), kCard)->gameObject();
  garage.priceText = Label(world, price, "Price", "0", Fill(), 30);
  garage.pricePanel = &price;
  tr::Image* notice = Panel(world, page, "ShortOfCoins", At({0.5f, 0}, {0, 215}, {380, 56}), {0.55f, 0.08f, 0.08f, 0.92f});
  // Keeps the notice from catching taps meant for what lies under it.
  notice->raycastTarget = false;
  Label(world, notice->gameObject(), "ShortOfCoinsText", "NOT ENOUGH COINS", Fill(), 28);
  notice->gameObject().SetActive(false);
  garage.shortOfCoins = &notice->gameObject();
}

void BuildButtons(tr::World& world, tr::Object& page, Upgrade& garage, UIInputHandler& dispatcher) {
  // Set 380 in from the left to clear the stats panel, which ends at 170 + 150 = 320; the button
  // begins at 380 - 45 = 335.
  garage.previousBtn = NamedButton(world, page, dispatcher, "PreviousCar", "<", At({0, 0.5f}, {380, -40}, {90, 110}));
  garage.nextBtn = NamedButton(world, page, dispatcher, "NextCar", ">", At({1, 0.5f}, {-90, -40}, {90, 110}));
  // BUY and SELECT share one place, so only one of them can show at a time without overlapping;
  // BUY starts hidden.
  garage.buyBtn = NamedButton(world, page, dispatcher, "CarBuy", "BUY", At({0.5f, 0}, {0, 75}, {240, 80}));
  garage.selectBtn = NamedButton(world, page, dispatcher, "CarSelect", "SELECT", At({0.5f, 0}, {0, 75}, {240, 80}));
  garage.buyBtn->SetActive(false);
  NamedButton(world, page, dispatcher, "Back", "BACK", At({0, 0}, {100, 60}, {160, 70}));
  NamedButton(world, page, dispatcher, "Store", "STORE", At({1, 0}, {-100, 60}, {160, 70}));
  garage.ShareBtn = &MakeButton(world, page, "ShareBtn", "SHARE", At({1, 0}, {-280, 60}, {160, 70}),
                                {{&garage, "ShareClick"}})->gameObject();
  garage.ShareBtn->SetActive(false);
}

void BuildHandHint(tr::World& world, tr::Object& page) {
  tr::Object* holder = Group(world, page, "HandHelp", Fill());
  // The component sits on the holder and is given a child as its hint object, so hiding that child
  // leaves the component's own object active.
  auto* hint = holder->AddComponent<UpgradeHandHelp>();
  hint->handHelpObj = Group(world, *holder, "HandHint", Fill());
  // Sits right below the NextCar button: same x, and its top edge at -140 + 45 = -95 meets the
  // button's bottom edge at -40 - 55 = -95. If one moves, the other must follow.
  tr::Image* hand = Panel(world, *hint->handHelpObj, "Hand", At({1, 0.5f}, {-90, -140}, {70, 90}), kAccent);
  hand->raycastTarget = false;
  Label(world, hand->gameObject(), "Tap", "TAP", Fill(), 22, kCard);
}

tr::Object* BuildLoading(tr::World& world, tr::Object& page) {
  tr::Image* overlay = LoadingCover(world, page);
  overlay->gameObject().SetActive(false);
  return &overlay->gameObject();
}

}  // namespace

tr::Object* BuildGaragePage(tr::World& world, tr::Object& pagesRoot) {
  tr::Object* page = Group(world, pagesRoot, "UpgradePage", Fill());
  auto* garage = page->AddComponent<Upgrade>();
  auto* dispatcher = page->AddComponent<UIInputHandler>();
  BuildEnvironment(world, *garage);
  BuildLabels(world, *page, *garage);
  menu::ModeBadge(world, *page);
  BuildButtons(world, *page, *garage, *dispatcher);
  BuildHandHint(world, *page);
  garage->loading = BuildLoading(world, *page);
  // Hides the page alone. The 3D scene is not its child and has to be switched separately.
  page->SetActive(false);
  return page;
}

// Climbs from the stand to its topmost ancestor and returns that if it bears the scene's name. The
// result is null when the page has no Upgrade component, when baseObject is not set, or when the
// stand hangs under some other root.
tr::Object* GarageEnvironmentOf(const tr::Object& garagePage) {
  const Upgrade* garage = garagePage.GetComponent<Upgrade>();
  tr::Object* top = garage ? garage->baseObject : nullptr;
  while (top && top->parent()) top = top->parent();
  return top && top->name == kEnvironmentName ? top : nullptr;
}

}  // namespace content
