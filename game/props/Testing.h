#pragma once
// Rights a body: it keeps flipping about the world x axis until its pitch is
// within 5 degrees of level, then its spin stops.
#include "platform/core/Component.h"

namespace tr {
class Rigidbody;
}

class Testing : public tr::Component {
  TR_COMPONENT(Testing)

 public:
  tr::Rigidbody* rgb = nullptr;  // the body to right

  void FixedUpdate() override;
};
