#include "game/menus/LoadingBar.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

float LoadingBar::Progress() const {
  if (expectedSeconds <= 0) return kHoldShortOf;
  return std::min(kHoldShortOf, elapsed / expectedSeconds);
}

void LoadingBar::OnEnable() {
  elapsed = 0;
  if (fill) fill->SetFillAmount(0);
}

// Real time: the loader may sit under a paused clock while a popup shows.
void LoadingBar::Update() {
  elapsed += tr::Time::unscaledDeltaTime();
  if (fill) fill->SetFillAmount(Progress());
}

TR_REGISTER(LoadingBar, tr::Component) {
  r.Field("fill", &LoadingBar::fill);
  r.Field("expectedSeconds", &LoadingBar::expectedSeconds);
  r.Field("elapsed", &LoadingBar::elapsed);
}
