/*
 * Chooses the lamp picture from the brake input and the beams' visibility from the ambient light,
 * afresh on each LateUpdate.
 */
#include "content/model/VehicleLamps.h"

#include "platform/core/Object.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/vehicle/VehicleController.h"

namespace content {

using namespace tr;  // the engine layer's types, throughout

TR_REGISTER(VehicleLamps, tr::Component) {
  r.Field("darkAmbient", &VehicleLamps::darkAmbient);
}

void VehicleLamps::LateUpdate() {
  if (lamps) {
    const auto* car = gameObject().GetComponent<VehicleController>();
    bool brake = car && car->brakeInput > 0.05f;
    lamps->mainTexture = brake ? braking : dim;
  }
  if (beams) {
    Color a = RenderSettings::ambientLight;
    // The weights add up to 1, so a grey of 0.3 counts as 0.3, which is dark against the default
    // 0.36.
    bool dark = (a.r * 0.3f + a.g * 0.59f + a.b * 0.11f) < darkAmbient;
    if (beams->activeSelf() != dark) beams->SetActive(dark);
  }
}

}  // namespace content
