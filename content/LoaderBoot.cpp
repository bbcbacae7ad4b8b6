/*
 * Loads the menu scene once delaySeconds have passed after the start; with no current scene
 * manager, the step does nothing.
 */
#include "content/LoaderBoot.h"

#include "platform/core/Register.h"
#include "platform/core/SceneManager.h"

namespace content {

void LoaderBoot::Start() { Invoke("OpenMenu", delaySeconds); }

void LoaderBoot::OpenMenu() {
  if (tr::SceneManager* scenes = tr::SceneManager::Current()) scenes->LoadScene("MyMenuScene");
}

TR_REGISTER(LoaderBoot, tr::Component) {
  r.Field("delaySeconds", &LoaderBoot::delaySeconds);
  r.Op("OpenMenu", &LoaderBoot::OpenMenu);
}

}  // namespace content
