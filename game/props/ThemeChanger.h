#pragma once
// A theme trigger across the road: the player driving through switches the
// level to its next theme (sky at once, colours blended by the level's theme
// blender) and sets the weather of the theme entered. It answers once in
// any three seconds, so a car rocking in the gate switches only once.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

enum class NextThemeEnum { desert = 0, highway = 1, snow = 2, water = 3, city = 4 };

class ThemeChanger : public tr::Component {
  TR_COMPONENT(ThemeChanger)

 public:
  NextThemeEnum nextT = NextThemeEnum::desert;  // the theme being entered
  bool isRain = false;
  bool triggeredtothemechanger = false;  // answered within the last 3 s

  void Rearm() { triggeredtothemechanger = false; }
  void OnTriggerEnter(tr::Collider& other) override;

 private:
  void SetWeather() const;
};

TR_ENUM(NextThemeEnum, {"desert", 0}, {"highway", 1}, {"snow", 2}, {"water", 3}, {"city", 4})
