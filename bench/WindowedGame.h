#pragma once
// The game as a windowed run sets it up (engine, physics, store, services,
// silent audio, the game's scenes), with or without its window, for the
// benchmarks that measure drawing. With no X server a window opens on SDL's
// offscreen driver. Include it in one source file of a benchmark, after
// bench/CountingAllocator.h if the benchmark counts allocations.
#ifdef TETHER_HAS_WINDOW

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/Scenes.h"
#include "content/script/DrivingTargets.h"
#include "game/level/GameManager.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "platform/audio/Audio.h"
#include "platform/core/DataFolder.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/DrivingSession.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/window/GameWindow.h"

namespace bench {

// The 3-D view's share of each side for every window a benchmark opens (0: the renderer's choice).
inline float renderScale = 0;

class WindowedGame {
 public:
  explicit WindowedGame(bool withWindow = true) {
    if (withWindow) OpenWindow();
    services = tr::MakeRecordingServices();
    tr::Services::SetCurrent(&services);
    audio = tr::MakeSilentAudio();
    tr::Audio::SetBackend(audio.get());
    store = std::make_unique<tr::KeyValueStore>((data.Path() / "progress.sqlite").string());
    engine = std::make_unique<tr::Engine>();
    engine->SetStore(store.get());
    engine->SetServices(&services);
    physics = std::make_unique<tr::PhysicsWorld>(*engine);
    content::AddGameScenes(engine->scenes());
  }
  ~WindowedGame() {
    engine->world().DestroyEverything();
    physics.reset();
    engine.reset();
    tr::Audio::SetBackend(nullptr);
    tr::Services::SetCurrent(nullptr);
  }
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;

  // One engine frame, drawn and presented when `draw` and there is a window.
  void Frame(bool draw = true) {
    engine->Frame(1.0 / 60);
    if (draw && window) Draw();
  }
  void Draw() {
    window->Render(engine->world());
    window->Present();
  }
  // A level in chain mode as a player meets it: past the mission card and
  // the countdown, then up to speed on the autopilot with the chain taut.
  void EnterLevel(int level) {
    tr::Store().SetString("HELP", "true");
    GameManager::cameFromMenu = true;
    LevelSelection::levelNumber = level;
    Menu::playWithoutChain = false;
    engine->scenes().LoadSceneNow("InGame");
    for (int i = 0; i < 80; ++i) Frame();
    if (GameManager::_instance) GameManager::_instance->HideInstruction_1();
    for (int i = 0; i < 30 && !Pilot(); ++i) Frame();
    for (int i = 0; i < 600; ++i) Frame();
  }

  tr::TempDataFolder data;
  std::unique_ptr<tr::GameWindow> window;
  tr::Services services;
  std::unique_ptr<tr::AudioBackend> audio;
  std::unique_ptr<tr::KeyValueStore> store;
  std::unique_ptr<tr::Engine> engine;
  std::unique_ptr<tr::PhysicsWorld> physics;

 private:
  void OpenWindow() {
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    tr::WindowConfig config;
    config.vsync = false;
    config.renderScale = renderScale;
    std::string error;
    window = tr::GameWindow::Open(config, error);
    if (!window) std::fprintf(stderr, "no window: %s\n", error.c_str());
  }
  bool Pilot() {
    tr::VehicleController* player = tr::ScriptPlayerVehicle(engine->world());
    tr::AIVehicleController* driver = tr::ScriptAiDriver(engine->world());
    tr::VehicleController* ai = tr::ScriptAiVehicle(engine->world());
    if (!player || !driver || !driver->path() || driver->path()->empty()) return false;
    tr::StartAutopilot(*player, std::make_shared<const tr::CoursePath>(*driver->path()), ai);
    return true;
  }
};

}  // namespace bench

#endif  // TETHER_HAS_WINDOW
