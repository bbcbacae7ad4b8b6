#pragma once
// Bobs its object between its start height and local y = 2, a second each way, for ever.
#include "platform/core/Component.h"

class LoopMoveTween : public tr::Component {
  TR_COMPONENT(LoopMoveTween)

 public:
  void Start() override;
};
