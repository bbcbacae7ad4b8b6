#pragma once
// The garage's one-time hint: a pulsing hand over the controls, shown for two
// seconds on the first garage visit of an installation.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class UpgradeHandHelp : public tr::Component {
  TR_COMPONENT(UpgradeHandHelp)

 public:
  tr::Object* handHelpObj = nullptr;  // the hint; its first child is the hand image

  void HideHandHelp();

  void Start() override;

 private:
  tr::Object* hand_ = nullptr;
};
