/*
 * Adds frame time to a fill fraction and switches its own object off once the image reads full.
 */
#include "game/props/ParkingFiller.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kFillPerSecond = 0.35f;
}

void ParkingFiller::OnEnable() { fillValue = 0; }

void ParkingFiller::Update() {
  if (!filler) return;
  filler->SetFillAmount(fillValue);
  fillValue += tr::Time::deltaTime() * kFillPerSecond;
  // The exact comparison works because the image clamps its amount: fillValue may step from 0.998
  // to 1.004, yet the image reads 1.
  if (filler->fillAmount() == 1) gameObject().SetActive(false);
}

TR_REGISTER(ParkingFiller, tr::Component) {
  r.Field("filler", &ParkingFiller::filler);
  r.Field("fillValue", &ParkingFiller::fillValue);
}
