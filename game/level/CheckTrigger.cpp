/*
 * Each gate hides its own object in Start and shows it on entry, while the passed flag is shared
 * by the whole class.
 */
#include "game/level/CheckTrigger.h"

#include "game/level/ChainLink.h"
#include "game/level/SceneActions.h"
#include "platform/physics/Collider.h"

bool CheckTrigger::isLevelComplete = false;

void CheckTrigger::Start() {
  // The static value outlives a scene, so it is cleared here.
  isLevelComplete = false;
  SceneActions::SetShown(LevelComplete, false);
}

void CheckTrigger::OnTriggerEnter(tr::Collider& other) {
  if (other.gameObject().tag != "Player" || ChainLink::isLevelFail) return;
  isLevelComplete = true;
  SceneActions::SetShown(LevelComplete, true);
}

TR_REGISTER(CheckTrigger, tr::Component) {
  r.StaticField("isLevelComplete", &CheckTrigger::isLevelComplete);
  r.Field("LevelComplete", &CheckTrigger::LevelComplete);
}
