#include "app/WindowModule.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "platform/core/SharedLibrary.h"
#include "platform/window/WindowModule.h"

namespace app {

int RunWindowModule(const tr::WindowOptions& options, const std::function<void(tr::SceneManager&)>& addScenes) {
  // Only ever the module next to this executable: never one found through the
  // current folder or a search path someone else controls.
  std::filesystem::path path = tr::SharedLibrary::BesideExecutable(tr::kWindowModuleFile);
  std::string error = "the executable's own folder cannot be found";
  std::optional<tr::SharedLibrary> module;
  if (!path.empty()) module = tr::SharedLibrary::Open(path.string(), error);
  decltype(&TetherRunWindowed) run = nullptr;
  if (!module || !module->Bind(tr::kWindowModuleEntry, run, error)) {
    std::cerr << "tether: cannot open a window: the window module " << (path.empty() ? tr::kWindowModuleFile : path.string())
              << " did not load (" << error << "); --headless runs still work\n";
    return tr::kNoWindowExitCode;
  }
  return run(options, addScenes);
}

}  // namespace app
