/*
 * Goes through its own object's children at each fixed step and wakes sleeping bodies, passing
 * over children without one.
 */
#include "content/level/ChainWaker.h"

#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"

namespace content {

void ChainWaker::FixedUpdate() {
  for (tr::Object* link : gameObject().children()) {
    auto* body = link->GetComponent<tr::Rigidbody>();
    if (body && body->IsSleeping()) body->WakeUp();
  }
}

TR_REGISTER(ChainWaker, tr::Component) {}

}  // namespace content
