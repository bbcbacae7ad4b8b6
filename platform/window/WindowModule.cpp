/*
 * Passes both arguments straight to RunWindowed and returns its exit value.
 */
#include "platform/window/WindowModule.h"

extern "C" int TetherRunWindowed(const tr::WindowOptions& options,
                                 const std::function<void(tr::SceneManager&)>& addScenes) {
  return tr::RunWindowed(options, addScenes);
}
