#pragma once
// Opens the window through the window module beside the executable
// (platform/window/WindowModule.h), loaded now and only now.
#include <functional>

#include "platform/window/WindowApp.h"

namespace app {

// RunWindowed's exit code; kNoWindowExitCode, with a line on stderr saying
// why, when the module is missing or cannot be loaded.
int RunWindowModule(const tr::WindowOptions& options, const std::function<void(tr::SceneManager&)>& addScenes);

}  // namespace app
