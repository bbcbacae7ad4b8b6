#pragma once
// The level's theme blender: each theme trigger the player passes switches
// the sky at once and from then on blends the ambient, fog and sun colours
// towards that theme's entries, a little every frame.
#include <vector>

#include "platform/core/Component.h"
#include "platform/graphics/Material.h"

namespace tr {
class Light;
}

class LevelsMergeHandler : public tr::Component {
  TR_COMPONENT(LevelsMergeHandler)

 public:
  static LevelsMergeHandler* instance;

  // One entry per theme after the first, in the order the triggers are passed.
  std::vector<const tr::Material*> currentSkyBox;
  std::vector<tr::Color> ambientColor;
  std::vector<tr::Color> fogColor;
  std::vector<tr::Color> lightColor;
  tr::Light* directionLight = nullptr;
  int triggeredIndex = 0;  // theme triggers passed so far
  bool canChange = false;  // the colours are blending
  float changeSpeed = 0.5f;  // blend factor per second

  void ChangeTheme();

  void Awake() override;
  void Update() override;

 private:
  // The entry of the theme being blended to, or null (logged once) when the list has none.
  template <class T>
  const T* Target(const std::vector<T>& list, const char* listName);
  bool warnedShortList_ = false;
};
