/*
 * Connects the AI vehicle to the level's rules. Start tunes the vehicle, installs the drive gate
 * and takes the course if one is ready. The first throttle heard in a level asks the GameManager
 * to start the AI, and the gate follows that manager's flag. Touching the finish trigger then
 * settles the level according to the mode.
 */
#include "game/level/AiManager.h"

#include <memory>

#include "game/level/AIController.h"
#include "game/level/GameManager.h"
#include "game/level/LCEffect.h"
#include "game/level/PlayerManager.h"
#include "game/menus/Menu.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/CoursePath.h"
#include "platform/vehicle/VehicleController.h"

AiManager* AiManager::_instance = nullptr;

namespace {

constexpr const char* kFinishTag = "LC";
constexpr float kPopupDelay = 2;
using ThrottleHook = void (*)(tr::VehicleController&);

bool InMenuScene() { return Menu::_instance != nullptr; }

}  // namespace

bool AiManager::DriveGateOpen() {
  // The menu scene has no throttle to wait for. Elsewhere the gate stays shut while there is no
  // GameManager.
  if (InMenuScene()) return true;
  return GameManager::_instance && GameManager::_instance->startAiController;
}

void AiManager::HearThrottle(tr::VehicleController&) {
  GameManager* level = GameManager::_instance;
  // Once the AI has been started, later throttles are ignored.
  if (InMenuScene() || !level || level->startAiController) return;
  level->EnableAiControlls();
}

void AiManager::OnEnable() {
  _instance = this;
  tr::VehicleController::onThrottle = &AiManager::HearThrottle;
}

void AiManager::OnDestroy() {
  // The hook is shared by all vehicles, so it is cleared only if it still holds this function; one
  // installed by other code stays. target gives null when the hook is empty or holds another type.
  const ThrottleHook* hook = tr::VehicleController::onThrottle.target<ThrottleHook>();
  if (hook && *hook == &AiManager::HearThrottle) tr::VehicleController::onThrottle = nullptr;
}

// Looked up on each call, so TakeCourse works even when AIController calls it before this Start
// has run.
tr::AIVehicleController* AiManager::Driver() const { return gameObject().GetComponent<tr::AIVehicleController>(); }

void AiManager::Start() {
  vehicleController = gameObject().GetComponent<tr::VehicleController>();
  if (vehicleController) PlayerManager::ApplyLevelTuning(vehicleController->tuning);
  else tr::Log::Error("AI vehicle " + gameObject().name + " has no vehicle controller to tune");
  tr::AIVehicleController* driver = Driver();
  if (!driver) {
    tr::Log::Error("AI vehicle " + gameObject().name + " has no AI vehicle controller: it will not drive");
    return;
  }
  // The controller itself also holds back while its vehicle cannot be controlled.
  driver->driveGate = &AiManager::DriveGateOpen;
  // playWithoutChain is static, so the check for a GameManager keeps its value from shifting the
  // vehicle in a scene without one.
  if (GameManager::_instance && GameManager::playWithoutChain) driver->follower().lateralOffset = rivalLaneOffset;
  if (tr::Object* setup = AIController::ActiveSetup()) TakeCourse(*setup);
}

void AiManager::TakeCourse(const tr::Object& setup) {
  tr::AIVehicleController* driver = Driver();
  if (!driver) return;
  auto course = std::make_shared<const tr::CoursePath>(tr::CoursePath::FromChildren(setup));
  // Only logged: the empty course is still handed over and replaces the earlier one.
  if (course->empty()) tr::Log::Error("AI set-up " + setup.name + " has fewer than two waypoints");
  driver->SetPath(std::move(course));
}

void AiManager::OnTriggerEnter(tr::Collider& other) {
  if (other.gameObject().tag == kFinishTag) ReachFinish();
}

void AiManager::ReachFinish() {
  GameManager* level = GameManager::_instance;
  // Once the player has won, the rival's arrival changes nothing.
  if (!level || level->eRaceResults == raceResults::palyerWin) return;
  if (LCEffect::_instance) LCEffect::_instance->ShowLevelCompleteEffect();
  // Without the chain the two are racing, so the AI's arrival here is the player's loss, with the
  // popup two seconds later. With it they travel together, and the AI's arrival completes the
  // level.
  if (GameManager::playWithoutChain) {
    level->eRaceResults = raceResults::aiWin;
    level->isLevelFail = true;
    level->Invoke("ShowLevelFailPopUp", kPopupDelay);
  } else {
    level->LevelComplete();
  }
}

TR_REGISTER(AiManager, tr::Component) {
  r.Instance(&AiManager::_instance);
  r.Field("chainAttachPos", &AiManager::chainAttachPos);
  r.Field("chainHolder", &AiManager::chainHolder);
  r.Field("vehicleController", &AiManager::vehicleController);
  r.Field("rivalLaneOffset", &AiManager::rivalLaneOffset);
}
