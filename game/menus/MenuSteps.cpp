/*
 * Small stateless helpers that look up the shared service they need at each call and skip it when
 * it is absent, so menu pages can call them without checks of their own.
 */
#include "game/menus/MenuSteps.h"

#include "game/ads/AdScript.h"
#include "game/state/AudioClipManager.h"
#include "game/state/GameEnum.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

namespace MenuSteps {

void ShowStoredCoins(tr::Text* label) {
  if (label) label->text = std::to_string(tr::Store().GetInt(GameEnum::totalCoins));
}

void AnnouncePage(myPage adPage) {
  if (AdScript* director = AdScript::_instance) director->RunActions(adPage, 1);
}

std::string ActiveSceneName() {
  tr::SceneManager* scenes = tr::SceneManager::Current();
  return scenes ? scenes->ActiveSceneName() : std::string();
}

void OpenLinkAndReport(const std::string& link, const std::string& status, const std::string& text) {
  tr::Services& services = tr::Services::Current();
  // An empty link is only logged, and the analytics event below is still sent, so the click is
  // counted whether or not a link opens.
  if (link.empty()) tr::Log::Warn("no link to open for " + text);
  else if (services.links) services.links->OpenUrl(link);
  if (services.analytics) services.analytics->Progression(status, {text});
}

}  // namespace MenuSteps
