#pragma once
// Hides its object `removeTime` seconds after RemoveObject() is called, and only then.
#include "platform/core/Component.h"

class RemoveThis : public tr::Component {
  TR_COMPONENT(RemoveThis)

 public:
  float removeTime = 1;

  void RemoveObject();
  void HideObject();
};
