#include "app/Launch.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <ostream>

#include "app/LevelCheck.h"
#include "content/GameSounds.h"
#include "content/Scenes.h"
#include "content/level/CourseValidation.h"
#include "platform/core/Asset.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Value.h"
#include "platform/script/HeadlessSession.h"
#ifdef TETHER_HAS_WINDOW
#include "app/WindowModule.h"
#endif

namespace app {

namespace {

int RunHeadless(const LaunchOptions& options) {
  if (!options.scriptPath) {
    std::cerr << "tether: --headless needs --script FILE (see docs/scripting.md)\n";
    return 2;
  }
  tr::SessionOptions session;
  session.scriptPath = *options.scriptPath;
  session.tracePath = options.tracePath;
  session.dataDir = options.dataDir;
  session.seed = options.seed.value_or(0);
  return tr::RunHeadlessSession(session, &content::AddGameScenes);
}

#ifdef TETHER_HAS_WINDOW
// Scripted and screenshot runs use a throw-away folder: they make the sounds afresh.
std::filesystem::path SoundFolder(const LaunchOptions& options) {
  bool ownFolder = options.dataDir || (!options.scriptPath && !options.screenshotPath);
  if (!ownFolder) return {};
  try {
    return tr::ResolveDataFolder(options.dataDir) / "sounds";
  } catch (const std::exception&) {
    return {};  // the window reports the folder's trouble itself
  }
}

int RunInWindow(const LaunchOptions& options) {
  tr::WindowOptions window;
  window.screenshotPath = options.screenshotPath;
  window.screenshotAfter = options.screenshotAfter;
  window.scriptPath = options.scriptPath;
  window.tracePath = options.tracePath;
  window.dataDir = options.dataDir;
  window.xmlLink = options.xmlLink;
  window.seed = options.seed;
  window.renderScale = options.renderScale;
  if (options.windowSize) std::sscanf(options.windowSize->c_str(), "%dx%d", &window.width, &window.height);
  // The window plays the game's sounds, made here because they are content,
  // and kept in the player's data folder so the next start reads them back.
  tr::SynthesizeGameSounds(tr::AssetLibrary::Get(), SoundFolder(options));
  return RunWindowModule(window, &content::AddGameScenes);
}
#endif

}  // namespace

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, seed);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return seed;
}

std::string CheckTimes(const LaunchOptions& options) {
  // A day of game time before a screenshot is already more than anyone waits for one.
  constexpr double maxAfter = 24 * 60 * 60;
  if (!(options.screenshotAfter >= 0 && options.screenshotAfter <= maxAfter)) {
    return "--after takes seconds from 0 to " + tr::FormatNumber(maxAfter) + ", found " +
           tr::FormatNumber(options.screenshotAfter);
  }
  return "";
}

int Launch(const LaunchOptions& options) {
  if (options.validate) return content::ValidateCourses(options.seed.value_or(0), std::cout) == 0 ? 0 : 1;
  if (options.checkLevel) return RunLevelCheck(*options.checkLevel, options.withoutChain, options.seed.value_or(0), options.vehicle);
  if (options.headless) return RunHeadless(options);
#ifdef TETHER_HAS_WINDOW
  return RunInWindow(options);
#else
  std::cerr << "tether: this build has no window; run a scripted session with --headless --script FILE\n";
  return 2;
#endif
}

}  // namespace app
