// Outcomes of an attempt: level complete, the continue offer, fail,
// continuing from the last save point, pause and the pause popup's buttons.
#include <string>

#include "game/level/GameManager.h"
#include "game/level/LevelData.h"
#include "game/level/PlayerManager.h"
#include "game/level/PreLevelFail.h"
#include "game/level/SavePoint.h"
#include "game/level/SavePointHandler.h"
#include "game/level/SceneActions.h"
#include "game/state/GameEnum.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr float kTrackerOutOfViewY = 1500;
constexpr float kTimeOutBonus = 40;  // seconds given back on top of the save point's time after a time-out
constexpr float kSettleSeconds = 0.2f;

// Only a new best moves the counter; completing a lower level again changes nothing.
void MoveCounter(const std::string& key, int level) {
  int counter = tr::Store().GetInt(key);
  if (level >= counter) tr::Store().SetInt(key, counter + 1);
}

}  // namespace

void GameManager::LevelComplete() {
  if (isLevelFail) return;
  SceneActions::PlaySound(SceneActions::kSoundComplete);
  SceneActions::SetShown(levelCompletePage, true);
  MoveRaceTracker();
  if (isTesting) return;
  RecordProgress();
}

void GameManager::RecordProgress() {
  const std::string& key = playWithoutChain ? GameEnum::levelUnlockedWithoutChain : GameEnum::levelUnlocked;
  MoveCounter(key, SceneActions::SelectedLevel());
}

void GameManager::MoveRaceTracker() {
  if (!raceTracker) return;
  tr::Vec3 target = raceTracker->transform.position();
  target.y = kTrackerOutOfViewY;
  tr::Tweens::Move(raceTracker, target, 0.5f).SetEase(tr::Ease::Linear);
}

bool GameManager::Showing(const tr::Object* page) { return page && page->activeInHierarchy(); }

// One result popup at a time: a second outcome close behind the first (a
// crash and a chain break, a time-out and a crash) adds no popup of its own.
void GameManager::ShowPrefailPopUp() {
  if (Showing(levelCompletePage) || Showing(levelFailPage) || isPreLevelFail) return;
  SceneActions::PlaySound(SceneActions::kSoundFailed);
  SceneActions::SetShown(preLevelFailPage, true);
  isPreLevelFail = true;
}

void GameManager::ShowLevelFailPopUp() {
  if (Showing(levelCompletePage) || Showing(levelFailPage)) return;
  if (isPreLevelFail) {
    SceneActions::SetShown(preLevelFailPage, false);
    isPreLevelFail = false;
  }
  MoveRaceTracker();
  SceneActions::PlaySound(SceneActions::kSoundFailed);
  isLevelFail = true;
  SceneActions::SetShown(levelFailPage, true);
}

void GameManager::WatchVideo() {
  SceneActions::PlaySound(SceneActions::kSoundClick);
  if (isTesting) WatchVideoAndContinue();
}

void GameManager::WatchVideoAndContinue() {
  isLevelFail = false;
  isPreLevelFail = false;
  PlayerManager::isCollided = false;
  // What was on its way to fail this attempt (a chain break behind the crash) goes with it.
  CancelInvoke("ShowLevelFailPopUp");
  CancelInvoke("ShowPrefailPopUp");
  SceneActions::SetShown(preLevelFailPage, false);
  SceneActions::SetShown(levelFailPage, false);
  LevelData* timer = LevelData::_instance;
  if (timer) timer->StartTimer();
  bool savePoint = SavePointHandler::LastSavePoint() != nullptr;
  if (timer && savePoint) {
    float recorded = SavePoint::timeWhenSavepointCollected;
    timer->timeToReach = timer->timeToReach <= 0 ? recorded + kTimeOutBonus : recorded;
  } else if (timer) {
    // No save point of this level: its recorded time belongs to another level, so keep the clock.
    tr::Log::Warn("continue without a save point: the vehicle stays where it is and the time left is kept");
    if (timer->timeToReach <= 0) timer->timeToReach += kTimeOutBonus;
  }
  SceneActions::SetShown(outOfTimeTxt, false);
  if (tr::Object* body = PlayerBody()) PutBodyAtSavePoint(*body);
  Invoke("ResettingTrailers", kSettleSeconds);
}

void GameManager::PutBodyAtSavePoint(tr::Object& body) {
  auto* vehicle = body.GetComponent<tr::VehicleController>();
  auto* rigidbody = body.GetComponent<tr::Rigidbody>();
  if (vehicle) vehicle->Repair();
  if (rigidbody) {
    rigidbody->SetVelocity(tr::Vec3{});
    rigidbody->SetAngularVelocity(tr::Vec3{});
    rigidbody->SetUseGravity(false);
  }
  tr::Object* savePoint = SavePointHandler::LastSavePoint();
  if (savePoint) body.transform.SetPositionAndRotation(savePoint->transform.position(), savePoint->transform.rotation());
  if (vehicle) vehicle->SetSpeed(0);
  if (rigidbody) rigidbody->SetKinematic(true);
  if (savePoint) RespawnChain(*savePoint);
  // The camera jumps with the car: easing over from the crash would open on fog and sky.
  if (auto* chase = gameObject().world().FindObjectOfType<tr::ChaseCamera>()) chase->SetTarget(&body);
}

void GameManager::ResettingTrailers() {
  tr::Object* body = PlayerBody();
  auto* rigidbody = body ? body->GetComponent<tr::Rigidbody>() : nullptr;
  if (!rigidbody) return;
  rigidbody->SetUseGravity(true);
  rigidbody->SetKinematic(false);
}

void GameManager::FreeResumeAlways() { SceneActions::PlaySound(SceneActions::kSoundClick); }

void GameManager::FreeResumeAlwaysSuccess() {
  tr::Store().SetString("FREERESUME", "true");
  PreLevelFail* popup = PreLevelFail::_instance;
  if (!popup && preLevelFailPage) popup = preLevelFailPage->GetComponent<PreLevelFail>();
  if (popup) popup->Continue();
}

void GameManager::PauseClick() {
  SceneActions::PlaySound(SceneActions::kSoundClick);
  SceneActions::SetShown(pausePage, true);
  tr::Time::SetTimeScale(0);
}

void GameManager::ResumeClick() {
  SceneActions::PlaySound(SceneActions::kSoundClick);
  SceneActions::SetShown(pausePage, false);
  tr::Time::SetTimeScale(1);
}

void GameManager::HomeClick() {
  SceneActions::SetShown(loading, true);
  SceneActions::PlaySound(SceneActions::kSoundClick);
  tr::Time::SetTimeScale(1);
  SceneActions::LoadScene("MyMenuScene");
}

void GameManager::PauseRetryClick() {
  SceneActions::SetShown(loading, true);
  SceneActions::PlaySound(SceneActions::kSoundClick);
  tr::Time::SetTimeScale(1);
  SceneActions::SetShown(pausePage, false);  // not left showing through the fail popup
  SceneActions::SetShown(levelFailPage, true);
}

void GameManager::DUMMY() {
  if (_instance) _instance->LevelComplete();
}
