#pragma once
// What a vehicle sounds like while it drives: the engine's hum pitched with
// the revs and louder under throttle, tyres that squeal as the car slides
// sideways or locks up, wind that rises with speed, and a thump on impact
// scaled by how hard it hit. Everything fades with the distance to the
// camera, so the AI car is heard where it is. Clips come from the asset
// library by name; a run without sound (headless) holds silent ones.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class AudioClip;
class AudioSource;
}  // namespace tr

namespace content {

class VehicleSounds : public tr::Component {
  TR_COMPONENT(VehicleSounds)

 public:
  float engineVolume = 0.55f;
  float hearing = 90;     // metres at which the car fades out
  bool wind = true;       // the player's car carries the wind for the camera riding with it

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const tr::Collision& collision) override;

 private:
  tr::AudioSource* Loop(const char* clipName);
  float Nearness() const;
  tr::AudioSource* engine_ = nullptr;
  tr::AudioSource* tyres_ = nullptr;
  tr::AudioSource* wind_ = nullptr;
  tr::AudioClip* impact_ = nullptr;  // found once, so a thump mid-drive creates nothing
  float lastImpact_ = -10;
};

}  // namespace content
