/*
 * Reacts to two trigger names and moves the matching backdrop section to its own spawn point.
 */
#include "game/menus/MenuCar.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/physics/Collider.h"

void MenuCar::OnTriggerEnter(tr::Collider& other) {
  const std::string& name = other.gameObject().name;
  // The names must match the scene's trigger objects exactly; other colliders are ignored.
  if (name == "ThemeTwoSpawner") MoveTo(environmentSet_2, enviTwoSpawnPoint);
  else if (name == "ThemeOneSpawner") MoveTo(environmentSet_1, enviOneSpawnPoint);
}

void MenuCar::MoveTo(tr::Object* section, const tr::Object* spawnPoint) {
  // Copies the whole world position, and a missing section or spawn point leaves the backdrop
  // where it is.
  if (section && spawnPoint) section->transform.SetPosition(spawnPoint->transform.position());
}

TR_REGISTER(MenuCar, tr::Component) {
  r.Field("environmentSet_1", &MenuCar::environmentSet_1);
  r.Field("environmentSet_2", &MenuCar::environmentSet_2);
  r.Field("enviOneSpawnPoint", &MenuCar::enviOneSpawnPoint);
  r.Field("enviTwoSpawnPoint", &MenuCar::enviTwoSpawnPoint);
}
