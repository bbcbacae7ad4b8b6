#pragma once
// Keeps its object alive through scene changes.
#include "platform/core/Component.h"

class KeepAcrossScenes : public tr::Component {
  TR_COMPONENT(KeepAcrossScenes)

 public:
  void Awake() override;
};
