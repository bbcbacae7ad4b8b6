#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

#include <system_error>

namespace tr {

std::optional<SharedLibrary> SharedLibrary::Open(const std::string& nameOrPath, std::string& error) {
  // Every symbol bound now: a library missing one fails here, with its name,
  // not in the middle of a run.
  void* handle = dlopen(nameOrPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : nameOrPath + " cannot be loaded";
    return std::nullopt;
  }
  return SharedLibrary(handle, std::filesystem::path(nameOrPath).filename().string());
}

std::filesystem::path SharedLibrary::BesideExecutable(const std::string& name) {
  std::error_code failed;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed || executable.empty()) return {};
  return executable.parent_path() / name;
}

void* SharedLibrary::Symbol(const char* name) const {
  dlerror();
  return dlsym(handle_, name);
}

}  // namespace tr
