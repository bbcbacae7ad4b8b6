#pragma once
// A drawn vehicle's lamps: the tail lamps brighten while its driver brakes
// (the lamps' material switches between two palettes),
// and the headlight beams on the road ahead come on when the scene is dark
// (a night level's ambient light). Works on any vehicle object; without a
// vehicle controller (the garage's display cars) the tail lamps stay dim.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Material;
class Object;
class Sprite;
}  // namespace tr

namespace content {

class VehicleLamps : public tr::Component {
  TR_COMPONENT(VehicleLamps)

 public:
  tr::Material* lamps = nullptr;          // this vehicle's own lamp material
  const tr::Sprite* dim = nullptr;        // its palette while not braking
  const tr::Sprite* braking = nullptr;    // and while braking
  tr::Object* beams = nullptr;            // shown at night only
  float darkAmbient = 0.36f;      // ambient brightness (0..1) below which the beams come on

  void LateUpdate() override;
};

}  // namespace content
