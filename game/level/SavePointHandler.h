#pragma once
// Remembers the last save point the player drove through in this level: the
// place a continue puts the vehicle back, and whether there is one at all.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class SavePointHandler : public tr::Component {
  TR_COMPONENT(SavePointHandler)

 public:
  static SavePointHandler* _instance;
  tr::Object* lastSavePoint = nullptr;  // its position and orientation; empty until the first one

  // The live handler's last save point; null when there is none or no handler runs.
  static tr::Object* LastSavePoint();

  void Awake() override;
};
