#pragma once
// A drawn vehicle's lamps: the tail lamps brighten while its driver brakes,
// and the headlight beams on the road ahead come on when the scene is dark
// (a night level's ambient light). Works on any vehicle object; without a
// vehicle controller (the garage's display cars) the tail lamps stay dim.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Material;
class Object;
}  // namespace tr

namespace content {

class VehicleLamps : public tr::Component {
  TR_COMPONENT(VehicleLamps)

 public:
  tr::Material* tailLamps = nullptr;  // this vehicle's own tail lamp material
  tr::Object* beams = nullptr;        // shown at night only
  tr::Color dim{0.55f, 0.04f, 0.04f, 1};
  tr::Color braking{1.0f, 0.22f, 0.16f, 1};
  float darkAmbient = 0.36f;      // ambient brightness (0..1) below which the beams come on

  void LateUpdate() override;
};

}  // namespace content
