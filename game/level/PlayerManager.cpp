#include "game/level/PlayerManager.h"

#include <optional>

#include "game/level/ChainLink.h"
#include "game/level/GameManager.h"
#include "game/level/LCEffect.h"
#include "game/level/SavePointHandler.h"
#include "game/menus/Menu.h"
#include "game/props/BlastBarrel.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

PlayerManager* PlayerManager::_instance = nullptr;
bool PlayerManager::isCollided = false;

namespace {

constexpr const char* kFinishTag = "LC";
constexpr const char* kGroundTag = "Ground";
constexpr float kPopupDelay = 2;
constexpr float kNameHeight = 1.7f;  // metres over the body's origin
constexpr float kLevelPitch = 3;  // degrees of nose-down the air control leaves alone

// The barrels' blast briefly lifts cars; the air control keeps out of it meanwhile.
bool BlastResetting() { return BlastBarrel::resetGroundCollision; }

}  // namespace

void PlayerManager::ApplyLevelTuning(tr::VehicleTuning& tuning) {
  tuning.gearShiftingDelay = 0.25f;
  tuning.gearShiftingThreshold = 0.9f;
  tuning.clutchInertia = 0.2f;
  tuning.engineTorque = 2500;
  tuning.brakeTorque = 2500;
  tuning.downForce = 20;
  tuning.minEngineRpm = 1000;
  tuning.maxEngineRpm = 7000;
  tuning.revLimiter = true;
  tuning.nitrous = false;
  tuning.turbo = true;
  tuning.exhaustFlame = false;
  tuning.clutchMarginAtFirstGear = true;
}

void PlayerManager::Awake() {
  _instance = this;
  if (myName) myName->text = Menu::myNameStr();
  rgb = gameObject().GetComponent<tr::Rigidbody>();
}

void PlayerManager::Start() {
  vehicleController = gameObject().GetComponent<tr::VehicleController>();
  isCollided = false;
  if (!vehicleController) {
    tr::Log::Error("player vehicle " + gameObject().name + " has no vehicle controller to tune");
    return;
  }
  ApplyLevelTuning(vehicleController->tuning);
}

void PlayerManager::StopCar() {
  if (vehicleController) vehicleController->canControl = false;
}

void PlayerManager::StartCar() {
  if (vehicleController) vehicleController->canControl = true;
}

// The game's labels all sit on the screen, so the name is kept over the car
// where the camera sees it (and away while the car is behind the camera),
// always facing the player.
void PlayerManager::Update() {
  if (!myName) return;
  tr::Camera* camera = tr::Camera::main();
  auto* place = myName->gameObject().GetComponent<tr::RectTransform>();
  if (!camera || !place) return;
  tr::Vec2 screen = tr::EventSystem::current ? tr::EventSystem::current->screenSize : tr::Canvas::kReferenceResolution;
  tr::Vec3 at = camera->WorldToScreenPoint(transform().position() + tr::Vec3::Up() * kNameHeight, screen);
  myName->gameObject().SetActive(at.z > 0);
  float scale = tr::Canvas::ScaleFactor(screen);
  place->anchorMin = place->anchorMax = tr::Vec2{0, 0};
  place->anchoredPosition = tr::Vec2{at.x / scale, at.y / scale};
}

void PlayerManager::OnTriggerEnter(tr::Collider& other) {
  if (other.gameObject().tag == kFinishTag) ReachFinish();
}

void PlayerManager::ReachFinish() {
  GameManager* level = GameManager::_instance;
  if (!level || level->isPreLevelFail || level->eRaceResults == raceResults::aiWin) return;
  level->eRaceResults = raceResults::palyerWin;
  level->isLevelComplete = true;
  if (LCEffect::_instance) LCEffect::_instance->ShowLevelCompleteEffect();
  level->Invoke("LevelComplete", 0);  // on the next frame
}

void PlayerManager::OnCollisionEnter(const tr::Collision& collision) {
  if (collision.other && collision.other->tag == kGroundTag) Crash();
}

// Which popup follows is settled now, at the touch: a save point collected later does not change it.
void PlayerManager::Crash() {
  GameManager* level = GameManager::_instance;
  if (!level || level->isLevelComplete || isCollided) return;
  isCollided = true;
  bool savePoint = SavePointHandler::_instance && SavePointHandler::_instance->lastSavePoint;
  // A chain that snapped as the car left the road is part of this crash: its fail gives way to the
  // crash's popup, and a continue lays the chain again. One popup, not two.
  if (ChainLink::isLevelFail) level->CancelInvoke("ShowLevelFailPopUp");
  level->Invoke(savePoint ? "ShowPrefailPopUp" : "ShowLevelFailPopUp", kPopupDelay);
}

// A tyre on the terrain is the car on the terrain: ray-cast wheels keep the body
// itself off the ground, so without this a car could drive on across it.
bool PlayerManager::WheelOnGround() const {
  if (!vehicleController) return false;
  for (int wheel = 0; wheel < tr::RaycastChassis::kWheels; ++wheel) {
    const tr::Object* ground = vehicleController->WheelGround(wheel);
    if (ground && ground->tag == kGroundTag) return true;
  }
  return false;
}

void PlayerManager::FixedUpdate() {
  if (WheelOnGround()) Crash();
  AirControl();
}

void PlayerManager::AirControl() {
  if (!rgb || BlastResetting()) return;
  const tr::Transform& body = transform();
  if (tr::Physics::Raycast(body.position(), -body.up(), hitDistance)) return;
  float pitch = body.eulerAngles().x;  // 0..360; just under 360 is nose up
  // The spin is stopped before the torque goes on, so the torque still acts in this
  // step, as a torque added before the reset would: the reset clears velocity, not forces.
  if (pitch >= 0 && pitch <= kLevelPitch) rgb->SetAngularVelocity(tr::Vec3{});
  if (pitch > kLevelPitch) rgb->AddTorque(tr::Vec3::Right(), tr::ForceMode::Acceleration);
  if (pitch < kLevelPitch) rgb->AddTorque(-tr::Vec3::Right(), tr::ForceMode::Acceleration);
}

TR_REGISTER(PlayerManager, tr::Component) {
  r.Instance(&PlayerManager::_instance);
  r.StaticField("isCollided", &PlayerManager::isCollided);
  r.Field("vehicleController", &PlayerManager::vehicleController);
  r.Field("rgb", &PlayerManager::rgb);
  r.Field("myName", &PlayerManager::myName);
  r.Field("hitDistance", &PlayerManager::hitDistance);
  r.Op("StopCar", &PlayerManager::StopCar);
  r.Op("StartCar", &PlayerManager::StartCar);
}
