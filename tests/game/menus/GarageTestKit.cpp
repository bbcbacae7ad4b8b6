/*
 * Puts a garage page into a world of its own and drives it by running frames of 1/60 s. The
 * constructor first resets the shared trace and the static state that would carry over from an
 * earlier test, then creates the objects between BeginBuild() and EndBuild(). The helpers act on
 * the page and then run frames, so a test sees the result after the page has reacted.
 */
#include "tests/game/menus/GarageTestKit.h"

#include "content/SoundTable.h"
#include "content/menu/GaragePage.h"
#include "game/camera_controls/UIInputHandler.h"
#include "game/menus/PageHandler.h"
#include "game/menus/Upgrade.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace garagetest {

GarageRig::GarageRig() {
  // The store must be attached before SetStoreDefaults() writes the starting progress.
  engine.SetStore(&store);
  tr::Trace::Shared().Clear();
  Upgrade::carIndex = 0;
  UIInputHandler::isDoubleCoins = false;
  PageHandler::SetStoreDefaults();
  tr::World& world = engine.world();
  world.BeginBuild();
  content::AddSoundPlayer(*world.CreateObject("SoundManager"), "music_menu");
  world.CreateObject("EventSystem")->AddComponent<tr::EventSystem>();
  tr::Object* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<tr::Canvas>();
  page = content::BuildGaragePage(world, *canvas);
  world.EndBuild();
  environment = content::GarageEnvironmentOf(*page);
  garage = page->GetComponent<Upgrade>();
}

GarageRig::~GarageRig() { tr::Trace::Shared().Clear(); }

void GarageRig::Open() {
  environment->SetActive(true);
  page->SetActive(true);
  engine.Frame(kFrame);
}

void GarageRig::Close() {
  page->SetActive(false);
  environment->SetActive(false);
  engine.Frame(kFrame);
}

void GarageRig::Seconds(double seconds) {
  // Adding 0.5 rounds to the nearest frame, so a product just below a whole number doesn't lose
  // one.
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(kFrame);
}

void GarageRig::StepNext() {
  garage->NextClick();
  Seconds(1.5);
}

void GarageRig::StepPrevious() {
  garage->PreviousClick();
  Seconds(1.5);
}

tr::Object* GarageRig::ShownCar() const {
  tr::Object* shown = nullptr;
  for (tr::Object* car : garage->myCars) {
    if (!car->activeSelf()) continue;
    if (shown) return nullptr;
    shown = car;
  }
  return shown;
}

tr::Vec3 GarageRig::CameraPosition() const { return garage->mainCam->transform().position(); }

}  // namespace garagetest
