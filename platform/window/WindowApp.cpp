/*
 * Sets up a windowed run, hands it to the play loop or the script, and turns failures into exit
 * codes. RunWindowed reads the script, opens the window, then chooses and locks the data folder;
 * RunWithWindow checks the output paths, builds store, services, audio and engine, and runs the
 * chosen loop. Teardown order matters: the engine ends before what it was given, the window before
 * SDL, and the log file is released before a temporary folder goes.
 */
#include "platform/window/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/core/Asset.h"
#include "platform/core/DataFiles.h"
#include "platform/core/DataFolder.h"
#include "platform/core/DataFolderLock.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/script/SessionHooks.h"
#include "platform/script/SessionHttpServer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/services/ScheduledNotifications.h"
#include "platform/store/KeyValueStore.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowLoops.h"
#include "platform/window/WindowServices.h"

namespace tr {

namespace {

std::unique_ptr<GameWindow> OpenWindow(const WindowOptions& options) {
  WindowConfig config;
  config.width = options.width;
  config.height = options.height;
  config.fullscreen = options.fullscreen;
  config.renderScale = options.renderScale;
  config.fitScreen = true;  // the game's own window never opens past the screen's edges
  // A screenshot run advances by fixed steps of game time, so waiting for the display would just
  // slow it down.
  config.vsync = !options.screenshotPath;
  std::string error;
  bool noDisplay = false;
  std::unique_ptr<GameWindow> window = GameWindow::Open(config, error, noDisplay);
  if (window) return window;
  if (noDisplay) {
    std::cerr << "tether: no display to open the game window on; run `tether --headless --script FILE` to play "
                 "without one (or use xvfb-run, or SDL_VIDEODRIVER=offscreen, for a window nobody sees)\n";
  } else {
    std::cerr << "tether: cannot open the game window: " << error << '\n';
  }
  return nullptr;
}

int RunWithWindow(GameWindow& window, const std::filesystem::path& dataFolder, const WindowOptions& options,
                  const std::string& script, const std::function<void(SceneManager&)>& addScenes) {
  std::ofstream traceFile;
  std::ostream* sink = nullptr;
  // Output paths are checked against these before the store or engine exists, so a refused path
  // ends the run with 2 before any scene starts.
  const std::vector<std::filesystem::path> protectedFiles = ProtectedFiles(dataFolder, options.scriptPath);
  if (options.screenshotPath) {
    if (std::string why = RefuseOutputPath(*options.screenshotPath, protectedFiles); !why.empty()) {
      std::cerr << *options.screenshotPath << ": " << why << '\n';
      return 2;
    }
  }
  if (!OpenTraceSink(options.tracePath, traceFile, sink, protectedFiles)) return 2;
  bool scripted = options.scriptPath.has_value();
  bool interactive = !scripted && !options.screenshotPath;
  KeyValueStore store((dataFolder / kStoreFileName).string());
  // A stepped run (script or screenshot) is a session: its own web server, its clock.
  std::optional<SessionHttpServer> server;
  if (!interactive) server.emplace();
  Services services = MakeWindowServices(dataFolder.string(), server ? &*server : nullptr, options.xmlLink);
  window.SetToasts(AdaptServicesForWindow(services));
  InstallScheduledNotifications(services, dataFolder, interactive);
  // Silence depends on the script alone: a screenshot run without one still opens SDL's audio.
  std::unique_ptr<AudioBackend> audio = scripted ? MakeSilentAudio() : OpenSdlAudio();
  SessionHooks installed(services, *audio, sink);
  AnnounceReadOnlyStore(store, services);
  int code = 0;
  {
    // This inner scope ends the engine and its physics while the store, services and hooks
    // declared above still stand.
    Engine engine;
    engine.SetStore(&store);
    engine.SetServices(&services);
    PhysicsWorld physics(engine);
    if (addScenes) addScenes(engine.scenes());
    code = scripted ? RunScriptInWindow(window, engine, options, script) : RunPlayLoop(window, engine, options);
    Trace::Shared().sink = nullptr;  // the engine's teardown is not part of the run
  }
  // The window lives on in RunWindowed, but the services the toasts came with end here, so its
  // pointer must not outlast them.
  window.SetToasts(nullptr);
  // A trace that fails to close can raise the code but not lower it: 0 or 1 becomes 2.
  if (!CloseTraceSink(options.tracePath, sink)) code = std::max(code, 2);
  return code;
}

}  // namespace

int RunWindowed(const WindowOptions& options, const std::function<void(SceneManager&)>& addScenes) {
  std::string script;
  // Read before the window opens, so an unreadable script ends the run without one flashing up.
  if (options.scriptPath && !ReadScriptFile(*options.scriptPath, script)) return 2;
  std::unique_ptr<GameWindow> window = OpenWindow(options);
  if (!window) {
    SDL_Quit();
    return kNoWindowExitCode;
  }
  // Declared out here so that a temporary folder lasts until the function returns, after the log
  // has let go of its file.
  std::optional<TempDataFolder> temporary;
  bool ownFolder = !options.scriptPath && !options.screenshotPath;
  std::optional<std::filesystem::path> dataFolder = ChooseDataFolder(options.dataDir, ownFolder, temporary);
  if (!dataFolder) {
    // The window's destructor makes its GL context current, so it has to run while SDL is still
    // up.
    window.reset();
    SDL_Quit();
    return 2;
  }
  Log::Init((*dataFolder / kLogFileName).string(), options.scriptPath.has_value());
  int code = 2;
  // The lock lasts for the whole if statement, so the store inside RunWithWindow is gone before
  // the folder is released. Without the lock, code keeps its starting value of 2.
  if (DataFolderLock lock(*dataFolder); lock.Held()) {
    code = RunWithWindow(*window, *dataFolder, options, script, addScenes);
  } else {
    std::cerr << "tether: " << lock.Problem() << '\n';
  }
  window.reset();
  Log::Init("", false);  // lets go of the log file before a temporary folder goes
  SDL_Quit();
  return code;
}

}  // namespace tr
