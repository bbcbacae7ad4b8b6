/*
 * Chooses the caption of the continue offer from the time left in LevelData on every enabling. The
 * first enabling also seeds the stored resume flag and runs Continue, which settles the buttons;
 * later ones stop after the caption, so a flag that turns "true" in between shows once Continue is
 * called again.
 */
#include "game/level/PreLevelFail.h"

#include "game/level/LevelData.h"
#include "game/level/SceneActions.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

PreLevelFail* PreLevelFail::_instance = nullptr;

namespace {
constexpr const char* kFreeResumeKey = "FREERESUME";
}

void PreLevelFail::Awake() { _instance = this; }

void PreLevelFail::OnEnable() {
  // A clock at exactly 0 counts as run out; with no LevelData the crash caption is shown.
  bool timeRanOut = LevelData::_instance && LevelData::_instance->timeToReach <= 0;
  SceneActions::SetShown(timeUp, timeRanOut);
  SceneActions::SetShown(youCrashed, !timeRanOut);
  if (shownBefore_) return;
  shownBefore_ = true;
  // Seeded only when absent, so a stored "true" is kept.
  if (!tr::Store().HasKey(kFreeResumeKey)) tr::Store().SetString(kFreeResumeKey, "false");
  Continue();
}

void PreLevelFail::Continue() {
  if (tr::Store().GetString(kFreeResumeKey) != "true") return;
  SceneActions::SetShown(watchVideoBtn, false);
  SceneActions::SetShown(freeResumeBtn, false);
  SceneActions::SetShown(continueBtn, true);
}

TR_REGISTER(PreLevelFail, tr::Component) {
  r.Instance(&PreLevelFail::_instance);
  r.Field("watchVideoBtn", &PreLevelFail::watchVideoBtn);
  r.Field("freeResumeBtn", &PreLevelFail::freeResumeBtn);
  r.Field("continueBtn", &PreLevelFail::continueBtn);
  r.Field("youCrashed", &PreLevelFail::youCrashed);
  r.Field("timeUp", &PreLevelFail::timeUp);
  r.Op("Continue", &PreLevelFail::Continue);
}
