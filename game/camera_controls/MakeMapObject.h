#pragma once
// Puts its object on the minimap: registered before its first frame, gone
// for good when the object is disabled or destroyed.
#include "platform/core/Component.h"

class MakeMapObject : public tr::Component {
  TR_COMPONENT(MakeMapObject)

 public:
  tr::Object* image = nullptr;  // the icon to show

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
};
