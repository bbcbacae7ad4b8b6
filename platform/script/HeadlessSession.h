#pragma once
// A whole scripted session with no window, as `tether --headless` runs it:
// a data folder (the given one, or a fresh temporary one removed afterwards),
// the log in it, the store at <data>/progress.sqlite, the session's services
// (with its own web server, see SessionHttpServer.h), the
// silent audio backend, the trace written as JSON Lines, then the script.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tr {

class SceneManager;

struct SessionOptions {
  SessionOptions() = default;
  std::string scriptPath;
  std::optional<std::string> tracePath;  // "-": standard output
  std::optional<std::string> dataDir;
  std::uint64_t seed = 0;
  // How long to wait for another copy of the game to let go of the data folder.
  double lockWaitSeconds = 30;
};

// The exit code: 0 every check held, 1 a check failed, 2 the script (or its
// data folder, or its trace file) was unusable, 3 every check held but the
// store could not save some of the session's writes.
constexpr int kUnsavedExitCode = 3;
int RunHeadlessSession(const SessionOptions& options, const std::function<void(SceneManager&)>& addScenes);

}  // namespace tr
