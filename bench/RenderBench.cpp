// What drawing costs, at 1280x720 in a real window on whatever GL the
// machine has (Mesa's software renderer under CI, through Xvfb or SDL's
// offscreen driver), for two scenes:
//   Level      the game's own level 1 in chain mode, up to speed on the
//              autopilot after the mission card and the countdown
//   Reference  a level-sized scene built here, so the renderer is measured
//              on a full load whatever the level content holds today:
//              terrain, a long road, two vehicles, a 20-link chain, 80
//              roadside props, rain, fog and sky, a HUD and a minimap camera
// Each scene runs as
//   Frame/headless   the engine frame alone, as a headless run steps it
//   Frame/rendered   the same frame drawn and presented
//   Render           drawing and presenting without stepping
// Each is reported twice: CPU time of the main thread, and of the whole
// process (Mesa's software renderer rasterises on worker threads). The
// counter "allocs" is heap allocations per iteration; the goal for a
// steady-state rendered frame is none. Goal: rendering under 8 ms of process
// CPU per frame, so 60 frames a second fit on two cores.
#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"

// Built without the window backend there is nothing to draw with: the
// benchmark says so instead of failing to link.
#ifndef TETHER_HAS_WINDOW
#include <cstdio>

int main() {
  std::fputs("RenderBench: built without the window backend (link tether_window into it)\n", stderr);
  return 0;
}
#else

#include <cmath>
#include <memory>

#include "bench/WindowedGame.h"
#include "content/GameSounds.h"
#include "platform/core/Asset.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/ParticleEffect.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/VehicleVisual.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using tr::Vec3;

constexpr int kLevel = 1;

// The game with its sounds made, as a windowed run starts.
class WindowedGame : public bench::WindowedGame {
 public:
  WindowedGame() { tr::SynthesizeGameSounds(tr::AssetLibrary::Get()); }
  void Step(int frames, bool draw) {
    for (int i = 0; i < frames; ++i) Frame(draw);
  }
  void Level() { EnterLevel(kLevel); }
  void BuildReference();
};

tr::Object* Prop(tr::World& world, const tr::Mesh& mesh, const tr::Material& material, Vec3 at, Vec3 size) {
  tr::Object* o = world.CreateObject("Prop");
  o->transform.SetPosition(at);
  o->transform.SetLocalScale(size);
  o->AddComponent<tr::MeshRenderer>(&mesh, &material);
  return o;
}

tr::Object* Widget(tr::World& world, tr::Object& canvas, tr::Rect r) {
  tr::Object* o = world.CreateObject("Widget", &canvas);
  auto* rect = o->AddComponent<tr::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {r.x, r.y};
  rect->sizeDelta = {r.width, r.height};
  return o;
}

void WindowedGame::BuildReference() {
  tr::World& world = engine->world();
  world.BeginBuild();
  tr::RenderSettings::Reset();
  tr::RenderSettings::skybox = &tr::Material::Sky("bench sky", {0.25f, 0.45f, 0.8f, 1}, {0.75f, 0.85f, 0.95f, 1});
  tr::RenderSettings::fog = true;
  tr::RenderSettings::fogColor = {0.75f, 0.85f, 0.95f, 1};
  tr::Object* sun = world.CreateObject("Sun");
  sun->transform.SetEulerAngles({50, -30, 0});
  sun->AddComponent<tr::Light>();
  tr::Heightfield field;
  field.columns = field.rows = 120;
  field.cellSize = 8;
  for (int row = 0; row <= field.rows; ++row) {
    for (int column = 0; column <= field.columns; ++column) {
      float off = std::fabs(static_cast<float>(column - 60));
      field.heights.push_back(off < 2 ? -0.3f : std::sin(column * 0.4f) * std::cos(row * 0.3f) * 3 + off * 0.8f);
    }
  }
  tr::Object* ground = world.CreateObject("Terrain");
  for (const tr::Mesh* tile : tr::BuildTerrainTiles("bench terrain", field)) {
    ground->AddComponent<tr::MeshRenderer>(tile, &tr::Material::Colored({0.3f, 0.55f, 0.25f, 1}));
  }
  std::vector<Vec3> path;
  for (int i = 0; i < 500; ++i) path.push_back({std::sin(i * 0.02f) * 3, 0, i * 2.0f - 400});
  Prop(world, tr::BuildRoadStrip(tr::Mesh::Get("bench road"), path, 9), tr::Material::Colored({0.28f, 0.28f, 0.3f, 1}), {}, Vec3::One());
  const tr::Material& trunk = tr::Material::Colored({0.4f, 0.28f, 0.15f, 1});
  const tr::Material& crown = tr::Material::Colored({0.15f, 0.45f, 0.2f, 1});
  for (int i = 0; i < 40; ++i) {
    for (float side : {-9.0f, 9.0f}) {
      Vec3 at{side + std::sin(i * 1.7f) * 2, 0, i * 16.0f - 300};
      Prop(world, tr::UnitCylinder(), trunk, at + Vec3{0, 1.5f, 0}, {0.4f, 3, 0.4f});
      Prop(world, tr::UnitBox(), crown, at + Vec3{0, 4, 0}, {2.5f, 2.5f, 2.5f});
    }
  }
  for (float z : {0.0f, 14.0f}) {
    tr::Object* car = world.CreateObject("Car");
    car->transform.SetPosition({0, 0.4f, z});
    tr::BuildVehicleVisual(*car);
  }
  const tr::Material& steel = tr::Material::Colored({0.6f, 0.6f, 0.62f, 1});
  for (int link = 0; link < 20; ++link) Prop(world, tr::UnitBox(), steel, {0, 0.7f, 2.3f + link * 0.5f}, {0.08f, 0.08f, 0.4f});
  tr::Object* camera = world.CreateObject("Main Camera");
  camera->tag = "MainCamera";
  camera->transform.SetPosition({0, 4, -9});
  camera->transform.LookAt({0, 1, 8});
  camera->AddComponent<tr::Camera>();
  world.CreateObject("Rain", camera)->AddComponent<tr::ParticleEffect>();
  tr::Object* canvas = world.CreateObject("HUD");
  canvas->AddComponent<tr::Canvas>();
  for (int i = 0; i < 6; ++i) {
    auto* text = Widget(world, *canvas, {20.0f + (i % 3) * 420, 640.0f - (i / 3) * 60, 400, 50})->AddComponent<tr::Text>();
    text->text = "Coins 1250  0:45";
    text->fontSize = 36;
  }
  for (float x : {20.0f, 240.0f, 900.0f, 1100.0f}) Widget(world, *canvas, {x, 20, 160, 160})->AddComponent<tr::Image>()->SetColor({1, 1, 1, 0.6f});
  tr::Object* map = world.CreateObject("Minimap Camera");
  map->transform.SetPosition({0, 120, 0});
  map->transform.SetEulerAngles({90, 0, 0});
  auto* mapCamera = map->AddComponent<tr::Camera>();
  mapCamera->orthographic = true;
  mapCamera->orthographicSize = 60;
  mapCamera->viewportPanel = Widget(world, *canvas, {1030, 470, 230, 230});
  world.EndBuild();
}

// One scene at a time (one engine and one GL context are current), set up on
// first use and kept for every benchmark of that scene.
WindowedGame& SceneOf(void (WindowedGame::*setUp)()) {
  static std::unique_ptr<WindowedGame> game;
  static void (WindowedGame::*current)() = nullptr;
  if (!game || current != setUp) {
    game.reset();
    game = std::make_unique<WindowedGame>();
    current = setUp;
    if (game->window) (game.get()->*setUp)();
  }
  return *game;
}

WindowedGame& Level() { return SceneOf(&WindowedGame::Level); }
WindowedGame& Reference() { return SceneOf(&WindowedGame::BuildReference); }

void Report(benchmark::State& state, WindowedGame& game, long allocationsBefore) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocationsBefore),
                                                benchmark::Counter::kAvgIterations);
  tr::RenderStats& stats = game.window->renderer().stats();
  state.counters["draws"] = stats.drawCalls + game.window->renderer().uiDrawCalls();
  state.counters["triangles"] = stats.triangles;
}

void Frame(benchmark::State& state, WindowedGame& (*scene)(), bool draw) {
  WindowedGame& game = scene();
  if (!game.window) return state.SkipWithError("no window could be opened");
  game.Step(30, true);
  long before = bench::AllocationCount();
  for (auto _ : state) game.Step(1, draw);
  Report(state, game, before);
}

void Render(benchmark::State& state, WindowedGame& (*scene)()) {
  WindowedGame& game = scene();
  if (!game.window) return state.SkipWithError("no window could be opened");
  game.Draw();
  long before = bench::AllocationCount();
  for (auto _ : state) game.Draw();
  Report(state, game, before);
}

#define TR_SCENE_BENCHMARKS(Scene)                                                                      \
  BENCHMARK_CAPTURE(Frame, Scene##_headless, &Scene, false)->Unit(benchmark::kMillisecond);               \
  BENCHMARK_CAPTURE(Frame, Scene##_rendered, &Scene, true)->Unit(benchmark::kMillisecond);                \
  BENCHMARK_CAPTURE(Frame, Scene##_rendered_process, &Scene, true)                                       \
      ->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();                                          \
  BENCHMARK_CAPTURE(Render, Scene, &Scene)->Unit(benchmark::kMillisecond);                                \
  BENCHMARK_CAPTURE(Render, Scene##_process, &Scene)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

TR_SCENE_BENCHMARKS(Reference)
TR_SCENE_BENCHMARKS(Level)

}  // namespace

BENCHMARK_MAIN();

#endif  // TETHER_HAS_WINDOW
