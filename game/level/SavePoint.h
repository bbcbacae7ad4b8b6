#pragma once
// A save point on the course: driving through it makes it the respawn point
// and notes the time left, which a later continue gives back. Its marker
// bobs until collected, then flies up and fades.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class SavePoint : public tr::Component {
  TR_COMPONENT(SavePoint)

 public:
  // Time left when the last save point was collected; kept between levels.
  static float timeWhenSavepointCollected;
  tr::Object* savepointSprite = nullptr;

  void SavePointAnim();
  void SavePointFly();

  void Start() override;
  void OnTriggerEnter(tr::Collider& other) override;

 private:
  void Collect();
};
