#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tr {

// The files the game keeps in its data folder.
inline constexpr const char* kStoreFileName = "progress.sqlite";
inline constexpr const char* kLogFileName = "tether.log";
inline constexpr const char* kFolderLockName = "tether.lock";

// Where the game keeps the player's store, logs and downloaded content.
// With `overrideDir` (--data-dir) that folder is used as given; otherwise
// $XDG_DATA_HOME/tether-rush, or $HOME/.local/share/tether-rush when
// XDG_DATA_HOME is unset, empty or relative (a relative value is invalid
// under the XDG rules and must be ignored). The folder is created if missing.
// Throws std::runtime_error naming the folder and the reason when it cannot
// be created or no home folder is known.
std::filesystem::path ResolveDataFolder(const std::optional<std::string>& overrideDir);

// A fresh, empty, uniquely named folder under the system temp folder, removed
// with everything in it when this goes away. Headless runs without --data-dir
// use it so they never touch the player's real data.
class TempDataFolder {
 public:
  TempDataFolder();
  ~TempDataFolder();
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& Path() const;

 private:
  std::filesystem::path path;
};

// The folder a session keeps its data in: the resolved one (see
// ResolveDataFolder) when `dataDir` is given or the session keeps its own,
// else a fresh temporary one, held in `temporary`. Null, after saying why on
// standard error, when the folder cannot be made.
std::optional<std::filesystem::path> ChooseDataFolder(const std::optional<std::string>& dataDir, bool ownFolder,
                                                      std::optional<TempDataFolder>& temporary);

}  // namespace tr
