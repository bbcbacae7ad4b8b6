/*
 * Answers the player's entry by asking for the next theme and setting the weather, then ignores
 * further entries until the delayed Rearm. ChangeTheme gets no argument, so nextT decides only the
 * particles here.
 */
#include "game/props/ThemeChanger.h"

#include "game/level/DravoCameraView.h"
#include "game/level/LevelsMergeHandler.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace {
constexpr float kRearmSeconds = 3;
}

void ThemeChanger::OnTriggerEnter(tr::Collider& other) {
  if (other.gameObject().tag != "Player" || triggeredtothemechanger) return;
  triggeredtothemechanger = true;
  if (LevelsMergeHandler* themes = LevelsMergeHandler::instance) themes->ChangeTheme();
  SetWeather();
  Invoke("Rearm", kRearmSeconds);
}

void ThemeChanger::SetWeather() const {
  DravoCameraView* view = DravoCameraView::_instance;
  if (!view) return;
  // The former weather is cleared first because the lines below only switch effects on. Rain is
  // separate from the theme: desert with isRain gets both rain and dust.
  view->DisableAllParticles();
  if (isRain) view->EnableParticle_Rain();
  if (nextT == NextThemeEnum::desert) view->EnableParticle_Dust();
  if (nextT == NextThemeEnum::snow) view->EnableParticle_Snow();
}

TR_REGISTER(ThemeChanger, tr::Component) {
  r.Field("nextT", &ThemeChanger::nextT);
  r.Field("isRain", &ThemeChanger::isRain);
  r.Field("triggeredtothemechanger", &ThemeChanger::triggeredtothemechanger);
  r.Op("Rearm", &ThemeChanger::Rearm);
}
