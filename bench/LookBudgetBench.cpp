// The look's budget, measured the way a player meets it, on whatever GL the
// machine has (Mesa's software renderer under CI: run it under
// `xvfb-run -a -s '-screen 0 1280x720x24'`, or with no X server at all it
// uses SDL's offscreen driver):
//   start-up   window open, the game's sounds (kept in a data folder from an
//              earlier start) and the loader's first frame on screen;
//   level      a snowing level in chain mode at 1280x720, the autopilot pacing
//              the AI car with the chain taut: both cars, the chain, the full
//              scenery, shadows, weather, the dashboard; per steady frame the
//              main thread's CPU time, the whole process's (the software
//              renderer rasterises on worker threads) and the heap
//              allocations of everything in the process, the GL driver
//              included (malloc itself is counted, not only operator new);
//   headless   the same level with no renderer: no chain mesh, no scenery
//              meshes are made.
// The game runs as a windowed run sets it up, physics included, so the level
// is really driven. Budget: level frame <= 8 ms main thread and <= 16 ms
// process, 0 allocations; start-up <= 0.15 s. Prints one line per figure
// with its budget and exits 1 when one is over (figures on a busy machine run
// high: compare on an idle one). `--render-scale S` draws the 3-D view at that
// share of each side (default: the renderer's choice, half on a software
// renderer). Figures and what they are made of:
// docs/render-budget.md.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/CountingAllocator.h"

#ifndef TETHER_HAS_WINDOW
int main() {
  std::fputs("LookBudgetBench: built without the window backend\n", stderr);
  return 0;
}
#else

#include "bench/WindowedGame.h"
#include "content/GameSounds.h"
#include "platform/core/Asset.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/RenderSettings.h"

namespace {

constexpr int kLevel = 5;             // falling snow, the snow scenery, a minimap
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

bool StartUp(const std::filesystem::path& soundFolder) {
  tr::SynthesizeGameSounds(tr::AssetLibrary::Get(), soundFolder);  // a first start keeps them
  double begin = Seconds(CLOCK_MONOTONIC);
  tr::SynthesizeGameSounds(tr::AssetLibrary::Get(), soundFolder);
  double sounds = Seconds(CLOCK_MONOTONIC);
  bench::WindowedGame game;
  if (!game.window) return false;
  double opened = Seconds(CLOCK_MONOTONIC);
  // A real start meets the loader with the default look; the headless level
  // measured before would otherwise leave its sky for the loader to draw.
  tr::RenderSettings::Reset();
  game.engine->scenes().LoadSceneNow("Loader");
  game.Frame();
  double end = Seconds(CLOCK_MONOTONIC);
  bool ok = Line("start-up to the first frame", end - begin, kStartBudgetS, "s");
  std::printf("  (sounds read back %.3f s, window and renderer %.3f s, loader scene and first frame %.3f s)\n",
              sounds - begin, opened - sounds, end - opened);
  return ok;
}

bool LevelFrames() {
  bench::WindowedGame game;
  if (!game.window) return false;
  game.EnterLevel(kLevel);
  long mallocs = bench::AllocationCount();
  double main0 = Seconds(CLOCK_THREAD_CPUTIME_ID), process0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  double wall0 = Seconds(CLOCK_MONOTONIC);
  for (int i = 0; i < kMeasuredFrames; ++i) game.Frame();
  double wallMs = (Seconds(CLOCK_MONOTONIC) - wall0) * 1000 / kMeasuredFrames;
  double mainMs = (Seconds(CLOCK_THREAD_CPUTIME_ID) - main0) * 1000 / kMeasuredFrames;
  double processMs = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - process0) * 1000 / kMeasuredFrames;
  double allocs = static_cast<double>(bench::AllocationCount() - mallocs) / kMeasuredFrames;
  bool ok = Line("level frame, main thread CPU", mainMs, kMainBudgetMs, "ms");
  ok = Line("level frame, whole process CPU", processMs, kProcessBudgetMs, "ms") && ok;
  ok = Line("level frame, heap allocations (all threads)", allocs, 0, "") && ok;
  // Not a budget: what a player sees, so that fewer rasteriser threads never
  // buy the process's CPU with the frame rate.
  std::printf("  (a frame every %.2f ms on the wall clock: %.0f frames a second)\n", wallMs, 1000 / wallMs);
  tr::Renderer& renderer = game.window->renderer();
  std::printf("  (%d scene and %d widget draw calls, %d triangles)\n", renderer.stats().drawCalls,
              renderer.uiDrawCalls(), renderer.stats().triangles);
  return ok;
}

bool Headless() {
  bench::WindowedGame game(false);
  game.EnterLevel(kLevel);
  size_t chainVertices = tr::Mesh::Get("chain links").vertices.size();
  size_t scenery = tr::Mesh::Get("course" + std::to_string(kLevel) + " scenery 0").vertices.size();
  bool ok = Line("headless: chain mesh vertices", static_cast<double>(chainVertices), 0, "");
  return Line("headless: scenery mesh vertices", static_cast<double>(scenery), 0, "") && ok;
}

}  // namespace

// `LookBudgetBench --render-scale S` draws the 3-D view at that share of each side.
int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--render-scale") bench::renderScale = std::strtof(argv[2], nullptr);
  tr::TempDataFolder sounds;
  bool ok = Headless();  // first: no renderer has been made in the process yet
  ok = StartUp(sounds.Path() / "sounds") && ok;
  ok = LevelFrames() && ok;
  return ok ? 0 : 1;
}

#endif
