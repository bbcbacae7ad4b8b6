/*
 * Checks isRadeDone on each enable and switches its own object off when it is 1.
 */
#include "game/engagement/CheckRateButton.h"

#include "game/state/GameEnumsData.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"

void CheckRateButton::OnEnable() {
  if (GameEnumsData::isRadeDone() == 1) gameObject().SetActive(false);
}

TR_REGISTER(CheckRateButton, tr::Component) {}
