#pragma once
// Runs the game in a desktop window (1280x720 by default, resizable, F11
// for fullscreen) from the first scene of the build list, until the window
// closes or the game quits; or, with a script, runs that scripted session
// with every frame drawn; or, with a screenshot path, saves the frame after
// that much game time and quits.
//
// Interactive play keeps the player's data in the real data folder; a
// screenshot or scripted run uses a fresh temporary one unless dataDir is
// given. Screenshot runs step the game 1/60 s per frame, so the same seed
// gives the same picture however fast the machine draws. Scripted runs play
// silently, like headless ones, so a script behaves the same in both.
//
// app/main.cpp calls it for any run without --headless:
//   tr::WindowOptions options;  // fill from --script, --screenshot, --after, ...
//   return tr::RunWindowed(options, &content::AddGameScenes);
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tr {

class SceneManager;

struct WindowOptions {
  WindowOptions() = default;
  std::optional<std::string> screenshotPath;  // --screenshot FILE
  double screenshotAfter = 0;                 // --after SECONDS of game (unscaled) time
  std::optional<std::string> scriptPath;      // --script FILE
  std::optional<std::string> tracePath;       // --trace FILE, "-" for standard output
  std::optional<std::string> dataDir;         // --data-dir DIR
  std::optional<std::string> xmlLink;         // --xml-link URL: the configuration document (interactive play)
  std::optional<std::uint64_t> seed;          // --seed N; play without it is seeded from the clock
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  float renderScale = 0;  // --render-scale S: share of each side the 3-D view is drawn at; 0 automatic
};

// Exit codes: 0 a clean quit (or every check held), 1 a check failed or the
// screenshot could not be written, 2 an unusable script or data folder,
// 3 no display or no window could be opened (said in one line on stderr).
inline constexpr int kNoWindowExitCode = 3;
int RunWindowed(const WindowOptions& options, const std::function<void(SceneManager&)>& addScenes);

}  // namespace tr
