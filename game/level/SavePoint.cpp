/*
 * Runs a save point from its idle bob to its collection. Start sets the marker bobbing; a collider
 * tagged as the player then leads to Collect, which records this object in SavePointHandler and
 * the remaining time in a static, then plays the flight, the sound and the banner. The crash
 * handling in PlayerManager reads the recorded point to choose its popup.
 */
#include "game/level/SavePoint.h"

#include "game/level/CheckpointBanner.h"
#include "game/level/LevelData.h"
#include "game/level/SavePointHandler.h"
#include "game/level/SceneActions.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"
#include "platform/physics/Colliders.h"

float SavePoint::timeWhenSavepointCollected = 0;

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kBobHeight = 1.5f;
constexpr float kFlyHeight = 7;

// Keeps the x and y the object has at the time of the call, so the marker moves along its local z
// alone.
tr::Vec3 WithLocalZ(const tr::Object& object, float z) {
  tr::Vec3 local = object.transform.localPosition();
  local.z = z;
  return local;
}

}  // namespace

void SavePoint::Start() { SavePointAnim(); }

void SavePoint::SavePointAnim() {
  if (!savepointSprite) return;
  tr::Tweens::MoveLocal(savepointSprite, WithLocalZ(*savepointSprite, kBobHeight), 1)
      .SetEase(tr::Ease::Linear)
      .SetLoopPingPong();
}

void SavePoint::SavePointFly() {
  if (!savepointSprite) return;
  tr::Tweens::MoveLocal(savepointSprite, WithLocalZ(*savepointSprite, kFlyHeight), 0.5f).SetEase(tr::Ease::Linear);
  tr::Tweens::Alpha(savepointSprite, 0, 0.5f).SetEase(tr::Ease::Linear);
}

void SavePoint::OnTriggerEnter(tr::Collider& other) {
  if (other.gameObject().tag == kPlayerTag) Collect();
}

void SavePoint::Collect() {
  // The box goes off first, so driving back through it does not collect the point a second time.
  if (auto* box = gameObject().GetComponent<tr::BoxCollider>()) box->SetEnabled(false);
  if (SavePointHandler::_instance) {
    SavePointHandler::_instance->lastSavePoint = &gameObject();
  } else {
    tr::Log::Warn("save point " + gameObject().name + " collected with no save point handler in the level: "
                  "a continue has nowhere to go back to");
  }
  // Without LevelData the static keeps the time of an earlier save point.
  if (LevelData::_instance) timeWhenSavepointCollected = LevelData::_instance->timeToReach;
  SavePointFly();
  SceneActions::PlaySound(SceneActions::kSoundSavePoint);
  CheckpointBanner::Announce();
}

TR_REGISTER(SavePoint, tr::Component) {
  r.StaticField("timeWhenSavepointCollected", &SavePoint::timeWhenSavepointCollected);
  r.Field("savepointSprite", &SavePoint::savepointSprite);
  r.Op("SavePointAnim", &SavePoint::SavePointAnim);
  r.Op("SavePointFly", &SavePoint::SavePointFly);
}
