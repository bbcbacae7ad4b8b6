#pragma once
// Keeps the chain's links awake. Links that came to rest on the road while
// the level waited for its start fall asleep, and a sleeping link does not
// notice its kinematic anchor moving away: the chain would lie still at the
// start line, neither following the vehicles nor ever breaking.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace content {

class ChainWaker : public tr::Component {
  TR_COMPONENT(ChainWaker)

 public:
  void FixedUpdate() override;
};

}  // namespace content
