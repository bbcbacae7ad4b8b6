/*
 * Looks up the scene manager and the ad director afresh at each call, so callers need no null
 * checks of their own.
 */
#include "game/level/SceneActions.h"

#include <string>

#include "game/ads/AdScript.h"
#include "game/menus/LevelSelection.h"
#include "game/state/AudioClipManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"

namespace SceneActions {

void LoadScene(std::string_view sceneName) {
  tr::SceneManager* scenes = tr::SceneManager::Current();
  if (!scenes) {
    tr::Log::Error("no scene manager to load " + std::string(sceneName));
    return;
  }
  scenes->LoadScene(sceneName);
}

int SelectedLevel() { return LevelSelection::levelNumber; }

// With no director running the report is dropped silently, unlike a failed scene load, which is
// logged.
void ReportPage(myPage page, int level) {
  if (AdScript* director = AdScript::_instance) director->RunActions(page, level);
}

}  // namespace SceneActions
