#pragma once
// The sun: a directional light shining along its object's forward axis. The
// renderer lights every lit material with the first running one, plus the
// scene's ambient colour.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {

// A point light lights nothing yet; it stands for lamps and beacons that game code drives.
enum class LightType { Directional, Point };

class Light : public Component {
  TR_COMPONENT(Light)

 public:
  LightType type = LightType::Directional;
  Color color{1, 0.956f, 0.839f, 1};
  float intensity = 1;

  // The first running directional light, or null.
  static Light* Sun();
  // The direction the light travels (world space).
  Vec3 Direction() const;
};

}  // namespace tr

TR_ENUM(tr::LightType, {"Directional", 0}, {"Point", 1})
