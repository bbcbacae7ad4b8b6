/*
 * Loads the "InGame" scene for a chosen level, mode and vehicle and steps it at a fixed 60 frames
 * a second. The constructor fills the static hand-offs and the store before the scene loads, and
 * the destructor puts the hand-offs back. Accessors reach vehicles, chain and gates through the
 * scene's singletons, so they work only while the fixture lives. Tests usually call ToGo first,
 * then drive or place vehicles and read the outcome from the controllers, the joints or the shared
 * trace.
 */
#include "tests/game/level/CourseTestKit.h"

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "game/level/AiManager.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/Upgrade.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Joint.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/DrivingSession.h"
#include "platform/vehicle/VehicleController.h"

namespace course_test {

// Runs as a member initializer, before the fixture's constructor body overwrites these statics, so
// it captures the values from outside.
LevelFixture::HandOff::HandOff()
    : cameFromMenu(GameManager::cameFromMenu),
      level(LevelSelection::levelNumber),
      withoutChain(Menu::playWithoutChain),
      vehicle(Upgrade::carIndex) {}

void LevelFixture::HandOff::Restore() const {
  GameManager::cameFromMenu = cameFromMenu;
  LevelSelection::levelNumber = level;
  Menu::playWithoutChain = withoutChain;
  Upgrade::carIndex = vehicle;
}

LevelFixture::LevelFixture(int level, bool withoutChain, int vehicle) : services_(tr::MakeRecordingServices()) {
  tr::Services::SetCurrent(&services_);
  tr::Trace::Shared().Clear();
  engine.SetStore(&store);
  store.SetString("HELP", "true");
  tr::Random::Shared().Seed(1);
  GameManager::cameFromMenu = true;
  LevelSelection::levelNumber = level;
  Menu::playWithoutChain = withoutChain;
  Upgrade::carIndex = vehicle;
  std::string owned(30, '0');
  // Slot 0 is marked owned along with the chosen vehicle: vehicle 4 gives "10001" and then zeros.
  // The remainder keeps the index inside the 30 slots.
  owned[0] = owned[static_cast<size_t>(vehicle) % owned.size()] = '1';
  store.SetString("vehiclePurchased", owned);
  content::AddGameScenes(engine.scenes());
  engine.scenes().LoadSceneNow("InGame");
  Frames(1);
}

LevelFixture::~LevelFixture() {
  // The world is emptied first because members are destroyed in reverse order: the store and
  // physics go before the engine, so no scene object may be left by then.
  engine.world().DestroyEverything();
  tr::Services::SetCurrent(nullptr);
  saved_.Restore();
}

void LevelFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
}

void LevelFixture::ToGo() {
  Seconds(1.2f);
  GameManager::_instance->HideInstruction_1();
  Seconds(3.2f);
}

void LevelFixture::Autopilot() {
  tr::AIVehicleController* driver = AiManager::_instance->gameObject().GetComponent<tr::AIVehicleController>();
  auto course = std::make_shared<const tr::CoursePath>(*driver->path());
  // The player gets its own copy of the AI's course, which must already be set. The AI is passed
  // as the car to keep pace with only on the chain.
  tr::StartAutopilot(*Player(), course, GameManager::playWithoutChain ? nullptr : Ai());
}

tr::VehicleController* LevelFixture::Player() const { return PlayerManager::_instance->vehicleController; }

tr::VehicleController* LevelFixture::Ai() const { return AiManager::_instance->vehicleController; }

tr::Object& LevelFixture::Body() const { return Player()->gameObject(); }

tr::Object* LevelFixture::Chain() const { return GameManager::_instance->chain; }

tr::Object& LevelFixture::Gate(const char* name) const { return *GameManager::_instance->myLevel->Find(name); }

void LevelFixture::Place(tr::Object& vehicle, const tr::Object& target) {
  tr::Physics::Teleport(vehicle, target.transform.position(), target.transform.rotation());
}

bool LevelFixture::Crash() {
  tr::StopAutopilot(*Player());
  // RunUntil steps a frame before each call, so these inputs act from the second frame on. They
  // are cleared afterwards whether or not the car touched anything.
  bool touched = RunUntil(8, [this] {
    Player()->input.throttle = 1;
    Player()->input.steer = 1;
    return PlayerManager::isCollided;
  });
  Player()->input = tr::DriveInput();
  return touched;
}

int LevelFixture::Sounds(int index) {
  int count = 0;
  for (const tr::TraceEvent& e : tr::Trace::Shared().Events()) {
    // The tests run left to right and stop at the first that fails, so an event without a numeric
    // first argument is skipped before its value is read.
    count += e.kind == "sound" && !e.args.empty() && e.args[0].IsNumber() && e.args[0].AsNumber() == index;
  }
  return count;
}

int LevelFixture::JointedLinks() const {
  int count = 0;
  for (const tr::Object* link : Chain()->children()) {
    const tr::Joint* joint = link->GetComponent<tr::Joint>();
    count += joint && !joint->broken();
  }
  return count;
}

}  // namespace course_test
