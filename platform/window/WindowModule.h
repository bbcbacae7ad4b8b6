#pragma once
// The window stack (this folder, render/ and sdl/, with SDL2, OpenGL and
// FreeType) builds as a module of its own beside the `tether` executable,
// which loads it only to open a window: a headless run never maps the fifty
// libraries it brings. The module's one entry is RunWindowed under a C name,
// so the executable finds it without knowing how C++ spells it.
#include <functional>

#include "platform/window/WindowApp.h"

namespace tr {

inline constexpr const char* kWindowModuleFile = "tether-window.so";
inline constexpr const char* kWindowModuleEntry = "TetherRunWindowed";

}  // namespace tr

extern "C" int TetherRunWindowed(const tr::WindowOptions& options,
                                 const std::function<void(tr::SceneManager&)>& addScenes);
