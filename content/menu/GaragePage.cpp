#include "content/menu/GaragePage.h"

#include "game/menus/Upgrade.h"
#include "platform/core/World.h"

namespace content {

tr::Object* BuildGaragePage(tr::World& world, tr::Object& pagesRoot) {
  tr::Object* page = world.CreateObject("UpgradePage", &pagesRoot);
  page->AddComponent<Upgrade>();
  page->SetActive(false);
  return page;
}

}  // namespace content
