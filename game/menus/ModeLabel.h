#pragma once
// Names the mode being played on the pages between the mode choice and the
// level, so a player who came back from a level knows which kind comes next.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Text;
}

class ModeLabel : public tr::Component {
  TR_COMPONENT(ModeLabel)

 public:
  static constexpr const char* kWithChain = "CHAIN MODE";
  static constexpr const char* kWithoutChain = "WITHOUT CHAIN";
  tr::Text* label = nullptr;

  void OnEnable() override;
};
