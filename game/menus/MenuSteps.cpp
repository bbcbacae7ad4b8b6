#include "game/menus/MenuSteps.h"

#include "game/state/AudioClipManager.h"
#include "game/state/GameEnum.h"
#include "game/state/LiveCall.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

namespace MenuSteps {

void ShowStoredCoins(tr::Text* label) {
  if (label) label->text = std::to_string(tr::Store().GetInt(GameEnum::totalCoins));
}

void AnnouncePage(int adPage) {
  // The director's page reaction takes the page and a level number.
  CallIfLive("AdScript", "RunActions", tr::Value(tr::ValueList{tr::Value(adPage), tr::Value(1)}));
}

void OpenLinkAndReport(const std::string& link, const std::string& status, const std::string& text) {
  tr::Services& services = tr::Services::Current();
  if (link.empty()) tr::Log::Warn("no link to open for " + text);
  else if (services.links) services.links->OpenUrl(link);
  if (services.analytics) services.analytics->Progression(status, {text});
}

}  // namespace MenuSteps
