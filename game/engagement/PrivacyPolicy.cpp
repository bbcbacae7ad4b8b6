/*
 * Ties the page to one stored integer: Awake hides the page when it reads 1, and CloseMe writes
 * that 1 as it hides the page. CloseApp leaves the value alone, so quitting does not count as
 * accepting.
 */
#include "game/engagement/PrivacyPolicy.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"

void PrivacyPolicy::Awake() {
  if (tr::Store().GetInt(firstTime) == 1) gameObject().SetActive(false);
}

void PrivacyPolicy::CloseMe() {
  gameObject().SetActive(false);
  tr::Store().SetInt(firstTime, 1);
}

// The event goes out before the quit: once the app has quit nothing more is sent.
void PrivacyPolicy::CloseApp() {
  tr::Services& services = tr::Services::Current();
  if (services.analytics) services.analytics->Progression("Start", {"PrivacyPolicy", "Closed"});
  if (services.app) services.app->Quit();
}

TR_REGISTER(PrivacyPolicy, tr::Component) {
  r.Constant("firstTime", PrivacyPolicy::firstTime);
  r.Op("CloseMe", &PrivacyPolicy::CloseMe);
  r.Op("CloseApp", &PrivacyPolicy::CloseApp);
}
