#pragma once
// The procedural vehicle modeller: from a vehicle's class and running gear
// it builds the drawn car under the vehicle's object: a painted lower body
// shaped by its class's profile (bonnet, boot, bed), a glass cabin under a
// painted roof with pillars, dark bumpers, grille and wheel wells, lamps
// front and back (unlit, so they glow at night), roof kits, cargo, and four
// wheels of tyre and spoked rim that steer and spin. Each part is one merged
// mesh shared by every vehicle of the same class and size.
#include "content/model/VehicleShapes.h"
#include "platform/graphics/VehicleVisual.h"

namespace tr {
class Object;
}

namespace content {

struct VehicleDesign {
  VehicleShape shape = VehicleShape::Sedan;
  tr::VehicleLook look;  // sizes: the shell is look.bodySize wide and long, body plus cabin high
};

// Call while the scene is being built; the parts are created active.
tr::VehicleParts BuildVehicleModel(tr::Object& vehicle, const VehicleDesign& design);

}  // namespace content
