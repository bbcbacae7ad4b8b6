#pragma once
// The vehicle driving through the menu's background: its spawn triggers move
// the two backdrop sections ahead of it in turn, so the road never ends.
#include "platform/core/Component.h"

class MenuCar : public tr::Component {
  TR_COMPONENT(MenuCar)

 public:
  tr::Object* environmentSet_1 = nullptr;
  tr::Object* environmentSet_2 = nullptr;
  tr::Object* enviOneSpawnPoint = nullptr;
  tr::Object* enviTwoSpawnPoint = nullptr;

  void OnTriggerEnter(tr::Collider& other) override;

 private:
  static void MoveTo(tr::Object* section, const tr::Object* spawnPoint);
};
