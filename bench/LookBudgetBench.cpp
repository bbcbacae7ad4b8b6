// The look's budget, measured the way a player meets it, on whatever GL the
// machine has (Mesa's software renderer under CI: run it under
// `xvfb-run -a -s '-screen 0 1280x720x24'`, or with no X server at all it
// uses SDL's offscreen driver):
//   start-up   window open, the game's sounds (kept in a data folder from an
//              earlier start) and the loader's first frame on screen;
//   level      a rain level in chain mode at 1280x720, the autopilot pacing
//              the AI car with the chain taut: both cars, the chain, the full
//              scenery, shadows, weather, the dashboard; per steady frame the
//              main thread's CPU time, the whole process's (the software
//              renderer rasterises on worker threads) and the heap
//              allocations of everything in the process, the GL driver
//              included (malloc itself is counted, not only operator new);
//   headless   the same level with no renderer: no chain mesh, no scenery
//              meshes are made.
// Budget: level frame <= 8 ms main thread and <= 16 ms process, 0
// allocations; start-up <= 0.15 s. Prints one line per figure with its budget
// and exits 1 when one is over (figures on a busy machine run high: compare
// on an idle one).
#include <dlfcn.h>
#include <time.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// Every malloc of the process, whoever calls it: the driver's threads too.
namespace {
std::atomic<long> gMallocs{0};
}
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t size) {
  gMallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  gMallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
  gMallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
}

#ifndef TETHER_HAS_WINDOW
int main() {
  std::fputs("LookBudgetBench: built without the window backend\n", stderr);
  return 0;
}
#else

#include "content/GameSounds.h"
#include "content/Scenes.h"
#include "content/script/DrivingTargets.h"
#include "game/level/GameManager.h"
#include "game/level/LevelDashboard.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/Upgrade.h"
#include "platform/audio/Audio.h"
#include "platform/core/Asset.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/core/World.h"
#include "platform/graphics/Mesh.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/DrivingSession.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/window/GameWindow.h"

namespace {

constexpr int kLevel = 5;             // overcast, rain, the water scenery
constexpr int kMeasuredFrames = 120;
constexpr double kMainBudgetMs = 8, kProcessBudgetMs = 16, kStartBudgetS = 0.15;

double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

bool Line(const char* what, double value, double budget, const char* unit) {
  bool ok = value <= budget;
  std::printf("%-44s %9.3f %-6s budget %7.3f  %s\n", what, value, unit, budget, ok ? "ok" : "OVER");
  return ok;
}

struct Game {
  explicit Game(bool window) {
    if (window) {
      tr::WindowConfig config;
      config.vsync = false;
      std::string error;
      this->window = tr::GameWindow::Open(config, error);
      if (!this->window) std::fprintf(stderr, "no window: %s\n", error.c_str());
    }
    services = tr::MakeRecordingServices();
    tr::Services::SetCurrent(&services);
    audio = tr::MakeSilentAudio();
    tr::Audio::SetBackend(audio.get());
    store = std::make_unique<tr::KeyValueStore>((data.Path() / "progress.sqlite").string());
    engine = std::make_unique<tr::Engine>();
    engine->SetStore(store.get());
    engine->SetServices(&services);
    content::AddGameScenes(engine->scenes());
  }
  ~Game() {
    engine.reset();
    tr::Audio::SetBackend(nullptr);
    tr::Services::SetCurrent(nullptr);
  }
  void Frame() {
    engine->Frame(1.0 / 60);
    if (window) {
      window->Render(engine->world());
      window->Present();
    }
  }
  void EnterLevel() {
    tr::Store().SetString("HELP", "true");
    GameManager::cameFromMenu = true;
    LevelSelection::levelNumber = kLevel;
    Menu::playWithoutChain = false;
    engine->scenes().LoadSceneNow("InGame");
    for (int i = 0; i < 80; ++i) Frame();
    if (GameManager::_instance) GameManager::_instance->HideInstruction_1();
    for (int i = 0; i < 30 && !Pilot(); ++i) Frame();
    for (int i = 0; i < 600; ++i) Frame();  // countdown, then up to speed with the chain taut
  }
  bool Pilot() {
    tr::VehicleController* player = tr::ScriptPlayerVehicle(engine->world());
    tr::AIVehicleController* driver = tr::ScriptAiDriver(engine->world());
    tr::VehicleController* ai = tr::ScriptAiVehicle(engine->world());
    if (!player || !driver || !driver->path() || driver->path()->empty()) return false;
    tr::StartAutopilot(*player, std::make_shared<const tr::CoursePath>(*driver->path()), ai);
    return true;
  }

  tr::TempDataFolder data;
  std::unique_ptr<tr::GameWindow> window;
  tr::Services services;
  std::unique_ptr<tr::AudioBackend> audio;
  std::unique_ptr<tr::KeyValueStore> store;
  std::unique_ptr<tr::Engine> engine;
};

bool StartUp(const std::filesystem::path& soundFolder) {
  tr::SynthesizeGameSounds(tr::AssetLibrary::Get(), soundFolder);  // a first start keeps them
  double begin = Seconds(CLOCK_MONOTONIC);
  tr::SynthesizeGameSounds(tr::AssetLibrary::Get(), soundFolder);
  double sounds = Seconds(CLOCK_MONOTONIC);
  Game game(true);
  if (!game.window) return false;
  double opened = Seconds(CLOCK_MONOTONIC);
  game.engine->scenes().LoadSceneNow("Loader");
  game.Frame();
  double end = Seconds(CLOCK_MONOTONIC);
  bool ok = Line("start-up to the first frame", end - begin, kStartBudgetS, "s");
  std::printf("  (sounds read back %.3f s, window and renderer %.3f s, loader scene and first frame %.3f s)\n",
              sounds - begin, opened - sounds, end - opened);
  return ok;
}

bool LevelFrames() {
  Game game(true);
  if (!game.window) return false;
  game.EnterLevel();
  long mallocs = gMallocs.load();
  double main0 = Seconds(CLOCK_THREAD_CPUTIME_ID), process0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  for (int i = 0; i < kMeasuredFrames; ++i) game.Frame();
  double mainMs = (Seconds(CLOCK_THREAD_CPUTIME_ID) - main0) * 1000 / kMeasuredFrames;
  double processMs = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - process0) * 1000 / kMeasuredFrames;
  double allocs = static_cast<double>(gMallocs.load() - mallocs) / kMeasuredFrames;
  bool ok = Line("level frame, main thread CPU", mainMs, kMainBudgetMs, "ms");
  ok = Line("level frame, whole process CPU", processMs, kProcessBudgetMs, "ms") && ok;
  ok = Line("level frame, heap allocations (all threads)", allocs, 0, "") && ok;
  std::printf("  (%d draw calls, %d triangles)\n", game.window->renderer().stats().drawCalls,
              game.window->renderer().stats().triangles);
  return ok;
}

bool Headless() {
  Game game(false);
  game.EnterLevel();
  size_t chainVertices = tr::Mesh::Get("chain links").vertices.size();
  size_t scenery = tr::Mesh::Get("course" + std::to_string(kLevel) + " scenery 0").vertices.size();
  bool ok = Line("headless: chain mesh vertices", static_cast<double>(chainVertices), 0, "");
  return Line("headless: scenery mesh vertices", static_cast<double>(scenery), 0, "") && ok;
}

}  // namespace

int main() {
  const char* display = std::getenv("DISPLAY");
  if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  tr::TempDataFolder sounds;
  bool ok = Headless();  // first: no renderer has been made in the process yet
  ok = StartUp(sounds.Path() / "sounds") && ok;
  ok = LevelFrames() && ok;
  return ok ? 0 : 1;
}

#endif
