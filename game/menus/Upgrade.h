#pragma once
// The vehicle garage. `carIndex` is the selected vehicle, kept for the whole run.
#include "platform/core/Component.h"

class Upgrade : public tr::Component {
  TR_COMPONENT(Upgrade)

 public:
  static Upgrade* _instance;
  static int carIndex;

  void Awake() override;
};
