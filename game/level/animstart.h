#pragma once
// Holds an obstacle's animation until the player arrives: it stops the
// animator of its parent (the obstacle) before the first frame and starts it
// when a body tagged "Player" enters its trigger.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Animator;
}

class animstart : public tr::Component {
  TR_COMPONENT(animstart)

 public:
  tr::Object* obstscletoanimate = nullptr;  // the obstacle: this object's parent

  void Start() override;
  void OnTriggerEnter(tr::Collider& other) override;

 private:
  tr::Animator* Animator() const;
};
