#include "game/level/SceneActions.h"

#include <string>

#include "game/menus/LevelSelection.h"
#include "game/state/AudioClipManager.h"
#include "game/state/LiveCall.h"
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

void ReportPage(int page, int level) {
  // The director's page reaction takes the page and a level number.
  CallIfLive("AdScript", "RunActions", tr::Value(tr::ValueList{tr::Value(page), tr::Value(level)}));
}

}  // namespace SceneActions
