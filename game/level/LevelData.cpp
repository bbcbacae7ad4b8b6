/*
 * Applies a level's look as it loads and runs its clock. Awake sets the global render settings,
 * Start switches on the weather and schedules the check of the race-only objects, and the clock
 * stands still until StartTimer is called. The countdown then wakes once per tick and either takes
 * a second off or, at zero, asks GameManager for a popup. GameManager's outcome flags steer it:
 * while one is set the loop keeps waking but changes nothing.
 */
#include "game/level/LevelData.h"

#include <cmath>
#include <cstdio>

#include "game/level/DravoCameraView.h"
#include "game/level/GameManager.h"
#include "game/level/SavePointHandler.h"
#include "game/level/SceneActions.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/ui/Text.h"

LevelData* LevelData::_instance = nullptr;

namespace {

constexpr float kWarningSeconds = 10;

bool OutcomeShowing(const GameManager* level) {
  return level && (level->isPreLevelFail || level->isLevelFail || level->isLevelComplete);
}

}  // namespace

std::string LevelData::FormatTime(float seconds) {
  // Whole seconds of the span, towards zero; a span below zero never shows.
  long long whole = std::isfinite(seconds) ? static_cast<long long>(seconds) : 0;
  if (whole < 0) whole = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}

void LevelData::Awake() {
  _instance = this;
  tr::RenderSettings::skybox = currentSkyBox;
  tr::RenderSettings::fog = true;
  tr::RenderSettings::fogColor = currentFogColor;
  tr::RenderSettings::ambientLight = ambientColor;
}

void LevelData::Start() {
  if (GameManager::_instance) SceneActions::SetShown(GameManager::_instance->outOfTimeTxt, false);
  if (DravoCameraView* camera = DravoCameraView::_instance) {
    if (isRain) SceneActions::SetShown(camera->rainParticlesObj, true);
    if (isSnow) SceneActions::SetShown(camera->snowParticleObj, true);
    if (isDust) SceneActions::SetShown(camera->dustParticleObj, true);
  }
  Invoke("CheckOtherObjects", 2);
}

void LevelData::CheckOtherObjects() {
  // Read two seconds after Start: in chain mode the listed objects are hidden, otherwise they stay
  // as they are.
  if (GameManager::playWithoutChain) return;
  for (tr::Object* object : withoutChainObjs) SceneActions::SetShown(object, false);
}

void LevelData::StartTimer() {
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(Countdown());
}

tr::Routine LevelData::Countdown() {
  for (;;) {
    // The wait comes first, so the first second is taken off one tick after the start.
    co_await tick_;
    // From 30, thirty ticks bring the label to 0:00 and the thirty-first lands here, so the popup
    // comes one tick after 0:00 is shown.
    if (timeToReach <= 0) TimeUp();
    else if (!OutcomeShowing(GameManager::_instance)) Tick();
  }
}

void LevelData::TimeUp() {
  GameManager* level = GameManager::_instance;
  if (!level || OutcomeShowing(level)) return;
  // Either popup sets a flag, so the next ticks skip this and it comes once per time-out.
  if (SavePointHandler::LastSavePoint()) level->ShowPrefailPopUp();
  else level->ShowLevelFailPopUp();
}

void LevelData::Tick() {
  timeToReach -= 1;
  // Tested after the subtraction: 11 becomes 10 and turns red in the same tick. A value still
  // above ten is drawn white, so enough added time clears the red.
  bool warning = timeToReach <= kWarningSeconds;
  if (timeToReachText) timeToReachText->SetColor(warning ? tr::Color::Red() : tr::Color::White());
  if (warning && GameManager::_instance) SceneActions::SetShown(GameManager::_instance->outOfTimeTxt, true);
  timerFormatted = FormatTime(timeToReach);
  if (timeToReachText) timeToReachText->text = timerFormatted;
}

TR_REGISTER(LevelData, tr::Component) {
  r.Instance(&LevelData::_instance);
  r.Field("currentSkyBox", &LevelData::currentSkyBox);
  r.Field("ambientColor", &LevelData::ambientColor);
  r.Field("currentFogColor", &LevelData::currentFogColor);
  r.Field("timeToReach", &LevelData::timeToReach);
  r.Field("timeToReachText", &LevelData::timeToReachText);
  r.Field("timerFormatted", &LevelData::timerFormatted);
  r.Field("isRain", &LevelData::isRain);
  r.Field("isSnow", &LevelData::isSnow);
  r.Field("isDust", &LevelData::isDust);
  r.Field("withoutChainObjs", &LevelData::withoutChainObjs);
  r.Op("StartTimer", &LevelData::StartTimer);
  r.Op("CheckOtherObjects", &LevelData::CheckOtherObjects);
}
