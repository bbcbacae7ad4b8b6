#pragma once
// Button pop-in: each time the page shows, its listed buttons grow from
// nothing to their set size one after another, on real time, so they pop in
// even on a paused screen.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Easing.h"
#include "platform/core/Register.h"

class ScaleUI : public tr::Component {
  TR_COMPONENT(ScaleUI)

 public:
  std::vector<tr::Object*> buttons;
  float time = 0.5f;             // seconds of each pop
  float delay = 1;               // in steps of buttonQueDelay before the first pop
  float buttonQueDelay = 0.2f;   // seconds between two pops
  tr::Ease easetype = tr::Ease::OutBack;

  // Real seconds from showing until button `position` starts to grow.
  float PopDelay(int position) const { return (delay + static_cast<float>(position)) * buttonQueDelay; }

  int EaseNumber() const;
  void SetEaseNumber(int value);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pop {
    tr::Object* button;
    tr::Vec3 scale;  // the set scale it grows back to
  };
  std::vector<Pop> pops_;
};
