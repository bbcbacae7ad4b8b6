#include "game/level/GameManager.h"

#include <string>

#include "game/level/AiManager.h"
#include "game/level/ChainLink.h"
#include "game/level/CheckTrigger.h"
#include "game/level/PlayerManager.h"
#include "game/level/SceneActions.h"
#include "game/menus/Menu.h"
#include "game/menus/PageHandler.h"
#include "game/menus/Upgrade.h"
#include "game/state/AudioClipManager.h"
#include "game/state/GameEnum.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/ChaseCamera.h"

GameManager* GameManager::_instance = nullptr;
bool GameManager::playWithoutChain = false;
bool GameManager::cameFromMenu = false;

namespace {

constexpr int kChainLayer = 8;
constexpr const char* kHelpKey = "HELP";

struct SpeedBand {
  int firstLevel;
  int lastLevel;
  float speed;
};

// Levels outside every band take the mode's last ("any other level") speed.
constexpr SpeedBand kRivalSpeeds[] = {{1, 5, 85}, {6, 10, 95}, {11, 15, 100}};
constexpr float kRivalOtherSpeed = 120;
constexpr SpeedBand kChainSpeeds[] = {{1, 3, 40},    {4, 6, 65},    {7, 7, 70},    {8, 8, 72},  {9, 9, 75},
                                      {10, 12, 70},  {13, 14, 75},  {15, 15, 70},  {16, 16, 85}, {17, 17, 80},
                                      {18, 21, 85},  {22, 25, 100}};
constexpr float kChainOtherSpeed = 150;

template <size_t N>
float SpeedFor(const SpeedBand (&bands)[N], int level, float other) {
  for (const SpeedBand& band : bands) {
    if (level >= band.firstLevel && level <= band.lastLevel) return band.speed;
  }
  return other;
}

// An index past the list is a data fault: say so and take the nearest entry.
tr::Object* Pick(const std::vector<tr::Object*>& list, int index, const char* what) {
  if (list.empty()) {
    tr::Log::Error(std::string("no ") + what + " to choose from");
    return nullptr;
  }
  int last = static_cast<int>(list.size()) - 1;
  if (index < 0 || index > last) {
    int nearest = index < 0 ? 0 : last;
    tr::Log::Error(std::string(what) + " index " + std::to_string(index) + " is outside 0.." + std::to_string(last) +
                   "; using " + std::to_string(nearest));
    index = nearest;
  }
  return list[index];
}

}  // namespace

float GameManager::AiTopSpeed(bool withoutChain, int level) {
  return withoutChain ? SpeedFor(kRivalSpeeds, level, kRivalOtherSpeed)
                      : SpeedFor(kChainSpeeds, level, kChainOtherSpeed);
}

int GameManager::PlayedLevel() const { return isTesting ? testingLevel : SceneActions::SelectedLevel(); }

tr::Object* GameManager::PlayerBody() const { return myVehicle ? myVehicle->Child(0) : nullptr; }

void GameManager::Awake() {
  if (cameFromMenu) isTesting = false;
  isPreLevelFail = isLevelComplete = isLevelFail = startAiController = false;
  _instance = this;
  ResetLevelFlags();
  UpdateCoinText();
  if (!tr::Store().HasKey(kHelpKey)) tr::Store().SetString(kHelpKey, "false");
  SceneActions::SetShown(controls, false);
  SceneActions::SetShown(loading, false);
}

// Class-wide flags outlive the scene; an earlier level's broken chain, crash or
// passed goal must not decide this one (a component that would clear its own
// flag may never start here: the chain's watch does not in a level without it).
void GameManager::ResetLevelFlags() {
  ChainLink::isLevelFail = false;
  PlayerManager::isCollided = false;
  CheckTrigger::isLevelComplete = false;
}

void GameManager::Start() {
  if (isTesting || Menu::playWithoutChain) {
    playWithoutChain = true;
  } else {
    playWithoutChain = false;
    SceneActions::SetShown(raceTracker, false);
    if (tr::Camera* camera = tr::Camera::main()) camera->usePhysicalProperties = false;
  }
  PageHandler::Record(PageHandler::pageTypeEnum::ingame);  // only while one is alive
  SceneActions::SetShown(instruction_1, false);
  Invoke("ShowInstruction_1", 1);
  StartBackgroundMusic();
  isReverse = false;
  SetLevelsAndTrucks();
  SceneActions::ReportPage(SceneActions::kPageInGame, SceneActions::SelectedLevel());
}

void GameManager::StartBackgroundMusic() {
  if (AudioClipManager* player = AudioClipManager::Instance()) player->PlayMusic(playBgSound);
}

void GameManager::SetLevelsAndTrucks() {
  ChooseLevelAndVehicles();
  if (tr::Store().GetString(kHelpKey) == "false") SceneActions::SetShown(controlsHelp, true);
  // Activating them runs their created hooks: the level applies its look, the AI vehicle becomes the live one.
  SceneActions::SetShown(myLevel, true);
  SceneActions::SetShown(myVehicle, true);
  SceneActions::SetShown(aiVehicle, true);
  PlaceVehicles();
  ApplyChainRule();
  tr::Object* body = PlayerBody();
  auto* chase = gameObject().world().FindObjectOfType<tr::ChaseCamera>();
  if (chase && body) chase->SetTarget(body);
  SetAiSpeedBasedOnLevels();
}

// The level never hands the player a vehicle the garage has not sold them.
int GameManager::OwnedVehicle(int index) {
  // Vehicle 0 is everyone's from the start, stored ownership or not.
  if (index == 0 || GameEnum::IsVehicleOwned(tr::Store().GetString(GameEnum::vehiclePurchased), index)) return index;
  int fallback = GameEnum::latestVehicleUnlocked();
  tr::Log::Warn("vehicle " + std::to_string(index) + " is not owned; the level gets vehicle " + std::to_string(fallback));
  return fallback;
}

void GameManager::ChooseLevelAndVehicles() {
  if (isTesting) {
    for (tr::Object* level : levels) SceneActions::SetShown(level, false);
    myLevel = Pick(levels, testingLevel - 1, "level");
    myVehicle = Pick(player_Vehicle, testing_PlayerVehicle - 1, "player vehicle");
    aiVehicle = Pick(ai_Vehicle, testing_aiVehicle - 1, "AI vehicle");
  } else if (cameFromMenu) {
    myLevel = Pick(levels, SceneActions::SelectedLevel() - 1, "level");
    myVehicle = Pick(player_Vehicle, OwnedVehicle(Upgrade::carIndex), "player vehicle");
    int drawn = tr::Random::Shared().Range(0, static_cast<int>(ai_Vehicle.size()));
    aiVehicle = Pick(ai_Vehicle, drawn, "AI vehicle");
  } else {
    tr::Log::Warn("level scene opened without the menu and without testing mode: no level or vehicles chosen");
  }
}

void GameManager::PlaceVehicles() {
  if (!chainJointLeft || !chainJointRight) {
    tr::Log::Warn("the chain anchors are missing: the vehicles stay where the scene put them");
    return;
  }
  if (myVehicle) {
    myVehicle->transform.SetPosition(chainJointLeft->transform.position());
    myVehicle->transform.SetRotation(chainJointLeft->transform.rotation());
  }
  if (aiVehicle) {
    tr::Vec3 offset = AiManager::_instance ? AiManager::_instance->chainAttachPos : tr::Vec3{};
    aiVehicle->transform.SetPosition(chainJointRight->transform.position() + offset);
    aiVehicle->transform.SetRotation(chainJointRight->transform.rotation());
  }
  if (tr::Object* body = PlayerBody()) chainJointLeft->SetParent(body);
  if (aiVehicle) chainJointRight->SetParent(aiVehicle);
  Invoke("AttachChainToChainHolder", 1);
}

void GameManager::AttachChainToChainHolder() {
  tr::Object* holder = AiManager::_instance ? AiManager::_instance->chainHolder : nullptr;
  if (holder && chainJointRight) chainJointRight->transform.SetPosition(holder->transform.position());
  RecordAiRest();
}

void GameManager::ApplyChainRule() {
  // On the chain its links pass through one another; as rivals layer 8 collides again.
  SceneActions::SetShown(chain, !playWithoutChain);
  tr::Physics::IgnoreLayerCollision(kChainLayer, kChainLayer, !playWithoutChain);
  // Only the links pass the cars, in both modes (a car climbing its own chain leaves the road);
  // the two cars always collide with each other, unless the scene puts them on the links' layer.
  for (tr::Object* car : {PlayerBody(), aiVehicle}) {
    if (car && car->layer() != kChainLayer) tr::Physics::IgnoreLayerCollision(kChainLayer, car->layer(), true);
  }
}

void GameManager::SetAiSpeedBasedOnLevels() {
  aiSped = AiTopSpeed(playWithoutChain, PlayedLevel());
  if (aiVehicle) {
    if (auto* ai = aiVehicle->GetComponentInChildren<tr::AIVehicleController>(true)) ai->maxSpeed = aiSped;
  }
  if (aiSpeedTxtDescription) {
    aiSpeedTxtDescription->text = "Ai Speed is " + tr::FormatNumber(aiSped) + " Maintain The Same Speed.";
  }
}
