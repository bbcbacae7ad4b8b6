/*
 * Picks the AI set-up for the current level, switches it on and offers it to the AI vehicle.
 * AIController and AiManager may start in either order: this Start hands the course to a vehicle
 * already present, and the vehicle's own Start asks ActiveSetup for it.
 */
#include "game/level/AIController.h"

#include <string>

#include "game/level/AiManager.h"
#include "game/level/GameManager.h"
#include "game/level/SceneActions.h"
#include "platform/core/Log.h"

AIController* AIController::_instance = nullptr;

namespace {

int LevelBeingPlayed() {
  return GameManager::_instance ? GameManager::_instance->PlayedLevel() : SceneActions::SelectedLevel();
}

}  // namespace

tr::Object* AIController::ActiveSetup() { return _instance ? _instance->active_ : nullptr; }

void AIController::Awake() { _instance = this; }

void AIController::Start() {
  int index = LevelBeingPlayed() - 1;
  if (ai.empty()) {
    tr::Log::Error("the AI controller has no AI set-ups: the AI vehicle has no course to drive");
    return;
  }
  int last = static_cast<int>(ai.size()) - 1;
  // With ten set-ups, level 12 gives index 11, past the last index 9, so level 10's is used; level
  // 0 gives -1 and falls back to level 1's.
  if (index < 0 || index > last) {
    int nearest = index < 0 ? 0 : last;
    tr::Log::Error("no AI set-up for level " + std::to_string(index + 1) + "; using level " +
                   std::to_string(nearest + 1) + "'s");
    index = nearest;
  }
  active_ = ai[index];
  if (!active_) {
    tr::Log::Error("the AI set-up of level " + std::to_string(index + 1) + " is empty");
    return;
  }
  active_->SetActive(true);
  if (AiManager::_instance) AiManager::_instance->TakeCourse(*active_);
}

TR_REGISTER(AIController, tr::Component) {
  r.Instance(&AIController::_instance);
  r.Field("ai", &AIController::ai);
}
