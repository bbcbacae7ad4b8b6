/*
 * Picks the session's data folder and makes sure it exists: a named one, the player's default, or
 * a temporary one that goes away with its holder. The inner steps report failure by throwing, and
 * the outermost choice turns that into a message and an empty result.
 */
#include "platform/core/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include "platform/core/Log.h"

namespace tr {
namespace fs = std::filesystem;

namespace {

constexpr const char* gameFolderName = "tether-rush";

std::optional<fs::path> Environment(const char* name) {
  const char* value = std::getenv(name);
  // Unset and empty count the same, so an empty XDG_DATA_HOME falls through to HOME.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return fs::path(value);
}

[[noreturn]] void ThrowCannotCreate(const fs::path& folder, const std::string& reason) {
  throw std::runtime_error("cannot create data folder '" + folder.string() + "': " + reason);
}

fs::path DefaultDataFolder() {
  if (auto xdg = Environment("XDG_DATA_HOME"); xdg && xdg->is_absolute()) {
    return *xdg / gameFolderName;
  }
  if (auto home = Environment("HOME")) {
    // HOME=/h gives /h/.local/share/tether-rush.
    return *home / ".local" / "share" / gameFolderName;
  }
  throw std::runtime_error("cannot find a data folder: neither XDG_DATA_HOME nor HOME is set");
}

void CreateFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) ThrowCannotCreate(folder, error.message());
  // create_directories is happy when the name already exists as a file.
  if (!fs::is_directory(folder, error)) ThrowCannotCreate(folder, "it exists and is not a folder");
}

}  // namespace

fs::path ResolveDataFolder(const std::optional<std::string>& overrideDir) {
  // An empty name is refused here, before it is made absolute or any folder is created.
  if (overrideDir && overrideDir->empty()) ThrowCannotCreate("", "the folder name is empty");
  // Made absolute so a later change of working folder cannot move the data.
  const fs::path folder = overrideDir ? fs::absolute(*overrideDir) : DefaultDataFolder();
  CreateFolder(folder);
  return folder;
}

TempDataFolder::TempDataFolder() {
  const fs::path pattern = fs::temp_directory_path() / "tether-rush-XXXXXX";
  // mkdtemp writes the chosen letters over the six X's, so it needs a writable string, which
  // afterwards holds the real name.
  std::string name = pattern.string();
  // mkdtemp picks the name and creates the folder in one step, so two runs
  // started together can never end up sharing a folder.
  if (mkdtemp(name.data()) == nullptr) ThrowCannotCreate(pattern, std::strerror(errno));
  path = name;
}

TempDataFolder::~TempDataFolder() {
  std::error_code error;
  // The error code form does not throw for file system errors, which matters in a destructor; a
  // failed removal is only logged.
  fs::remove_all(path, error);
  if (error) Log::Warn("could not remove temporary data folder '" + path.string() + "': " + error.message());
}

const fs::path& TempDataFolder::Path() const { return path; }

std::optional<fs::path> ChooseDataFolder(const std::optional<std::string>& dataDir, bool ownFolder,
                                         std::optional<TempDataFolder>& temporary) {
  try {
    // With no folder named but the session keeping its own, the empty option leads to the default
    // folder.
    if (dataDir || ownFolder) return ResolveDataFolder(dataDir);
    // The temporary folder is built in the caller's variable and must be kept there while the path
    // is in use, because destroying it deletes the folder. If its constructor throws, the variable
    // stays empty.
    temporary.emplace();
    return temporary->Path();
  } catch (const std::exception& error) {
    std::cerr << "data folder: " << error.what() << '\n';
    return std::nullopt;
  }
}

}  // namespace tr
