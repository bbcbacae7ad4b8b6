#pragma once
// A box the weather does not fall into: a tunnel, an underpass. Rain, snow and
// dust particles that would lie inside an enabled shelter are left out, so a
// car driving through a tunnel sees dry air inside and the weather beyond
// its portals.
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {

// A shelter's box as the weather meets it: its pose inverted once, so each
// particle costs one point transform.
struct ShelterBox {
  Mat4 toLocal;
  Vec3 half;
  bool Covers(Vec3 worldPoint) const;
};

class WeatherShelter : public Component {
  TR_COMPONENT(WeatherShelter)

 public:
  Vec3 size{1, 1, 1};  // the sheltered box, centred on the object, along its own axes

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  ShelterBox Box() const;
  bool Covers(Vec3 worldPoint) const { return Box().Covers(worldPoint); }
  // Whether any of the box could lie within `radius` of `centre`.
  bool Near(Vec3 centre, float radius) const;

  // The shelters enabled now, in the order they were enabled.
  static std::span<const WeatherShelter* const> Enabled();
};

}  // namespace tr
