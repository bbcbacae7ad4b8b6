#pragma once
// A level driven after dark turns the scene's sun into moonlight while its
// root is showing: the one directional light lights every course, so the
// level that wants it dim says so when it is shown.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace content {

class LevelSun : public tr::Component {
  TR_COMPONENT(LevelSun)

 public:
  tr::Color color{1, 1, 1, 1};
  float intensity = 1;

  void OnEnable() override;
};

}  // namespace content
