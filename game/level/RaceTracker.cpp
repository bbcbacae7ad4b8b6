/*
 * Measures straight-line distances to the finish, not distance along the road, and shows them on
 * the two bars. Start hides both glows and schedules Initialise, which finds the vehicles and the
 * finish and sizes the bars. Until that has succeeded isInitialised stays false and FixedUpdate
 * does nothing.
 */
#include "game/level/RaceTracker.h"

#include "game/level/GameManager.h"
#include "game/level/SceneActions.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace {
constexpr float kStartDelay = 2;
constexpr const char* kFinishTag = "LC";
}  // namespace

void RaceTracker::Start() {
  SceneActions::SetShown(playerGlowImg, false);
  SceneActions::SetShown(aiGlowImg, false);
  Invoke("Initialise", kStartDelay);
}

void RaceTracker::SetBar(tr::Slider* bar, float distance, bool resize) {
  if (!bar) return;
  if (resize) bar->SetMaxValue(distance);
  bar->SetValue(distance);
}

void RaceTracker::Initialise() {
  GameManager* level = GameManager::_instance;
  player = level ? level->PlayerBody() : nullptr;
  ai = level ? level->aiVehicle : nullptr;
  finishObj = gameObject().world().FindWithTag(kFinishTag);
  // All three are needed because FixedUpdate uses them without checking again; leaving here keeps
  // isInitialised false.
  if (!player || !ai || !finishObj) {
    tr::Log::Warn("race tracker: no player vehicle, AI vehicle or finish to measure; the bars stay still");
    return;
  }
  // The player's starting distance is the full scale of both bars, so their values compare
  // directly. With the player 200 away and the AI 210, both bars get a maximum of 200.
  finalDistance = tr::Distance(player->transform.position(), finishObj->transform.position());
  SetBar(playerSlider, finalDistance, true);
  SetBar(aiSlider, finalDistance, true);
  isInitialised = true;
}

void RaceTracker::FixedUpdate() {
  GameManager* level = GameManager::_instance;
  if (!isInitialised || !level || level->isLevelComplete || level->isLevelFail) return;
  tr::Vec3 finish = finishObj->transform.position();
  float dp = tr::Distance(player->transform.position(), finish);
  float da = tr::Distance(ai->transform.position(), finish);
  // Nearer to the finish leads: 40 against 55 lights the player's glow, and an exact tie lights
  // neither.
  SceneActions::SetShown(playerGlowImg, dp < da);
  SceneActions::SetShown(aiGlowImg, dp > da);
  SetBar(playerSlider, dp, false);
  SetBar(aiSlider, da, false);
}

TR_REGISTER(RaceTracker, tr::Component) {
  r.Field("playerSlider", &RaceTracker::playerSlider);
  r.Field("aiSlider", &RaceTracker::aiSlider);
  r.Field("player", &RaceTracker::player);
  r.Field("ai", &RaceTracker::ai);
  r.Field("finishObj", &RaceTracker::finishObj);
  r.Field("finalDistance", &RaceTracker::finalDistance);
  r.Field("playerGlowImg", &RaceTracker::playerGlowImg);
  r.Field("aiGlowImg", &RaceTracker::aiGlowImg);
  r.Field("isInitialised", &RaceTracker::isInitialised);
  r.Op("Initialise", &RaceTracker::Initialise);
}
