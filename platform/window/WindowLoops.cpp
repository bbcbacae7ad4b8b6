/*
 * Drives the engine against the window in two ways. In play the loop is in charge: it pumps
 * events, passes on pauses, steps the engine, draws, presents and waits, until a quit or a saved
 * screenshot. In a scripted run the session is in charge and a frame hook does the drawing. Both
 * keep a SceneChangeCrossFade alive for the whole run.
 */
#include "platform/window/WindowLoops.h"

#include <SDL.h>

#include <iostream>
#include <optional>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/script/ScriptSession.h"
#include "platform/services/AppForeground.h"
#include "platform/services/Services.h"
#include "platform/window/FramePacer.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowApp.h"

namespace tr {

namespace {

constexpr double kScreenshotStep = 1.0 / 60;
// In the background the game is paused and its picture barely moves, and a
// minimised window's swap may not wait for the screen even with vsync.
constexpr double kBackgroundRate = 30;

class FrameClock {
 public:
  // Seconds since the previous call, at most the engine's largest step.
  double Tick() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    // Time beyond the cap is dropped, not carried over, because last_ has already moved on: after
    // a long stall the game resumes with one capped step.
    return std::min(std::max(seconds, 0.0), Time::kMaximumDeltaTime);
  }

 private:
  std::uint64_t last_ = SDL_GetPerformanceCounter();
};

// The game hears the app go to the background once, however it went there.
void HandleLifecycle(const WindowRequests& requests, AppForeground& foreground, Engine& engine) {
  // An empty answer means there is nothing to tell the game.
  auto tell = [&engine](std::optional<bool> paused) {
    if (paused) engine.world().BroadcastApplicationPause(*paused);
  };
  // Losses go before returns, so focus lost and won back between two frames ends as held.
  if (requests.minimized) tell(foreground.Minimised(true));
  if (requests.focusLost) tell(foreground.Focused(false));
  if (requests.restored) tell(foreground.Minimised(false));
  if (requests.focusGained) tell(foreground.Focused(true));
}

}  // namespace

// The hook keeps references to both arguments, so they must outlive this object. It is a single
// slot: a second instance would replace the first one's hook, and whichever ends first clears it.
SceneChangeCrossFade::SceneChangeCrossFade(GameWindow& window, Engine& engine) : engine_(engine) {
  engine.scenes().beforeSceneChange = [&window, &engine] { window.HoldAcrossSceneChange(engine.world()); };
}

SceneChangeCrossFade::~SceneChangeCrossFade() { engine_.scenes().beforeSceneChange = nullptr; }

int RunPlayLoop(GameWindow& window, Engine& engine, const WindowOptions& options) {
  const auto& scenes = engine.scenes().BuildList();
  if (scenes.empty()) {
    std::cerr << "tether: the build list has no scenes to start\n";
    return 2;
  }
  engine.random().Seed(options.seed ? *options.seed : std::random_device{}());
  Trace::Shared().frameSource = [&engine] { return engine.time().frame(); };
  Trace::Shared().timeSource = [&engine] { return engine.time().realTime(); };
  SceneChangeCrossFade crossFade(window, engine);
  engine.scenes().LoadSceneNow(scenes.front().name);
  bool screenshot = options.screenshotPath.has_value();
  // Started after the first scene has loaded, so the loading time isn't counted in the first step.
  FrameClock clock;
  std::optional<FramePacer> pacer;
  if (!screenshot && window.window().needsPacing()) pacer.emplace(window.window().RefreshRate());
  FramePacer background(kBackgroundRate);
  AppForeground foreground;
  int code = 0;
  for (;;) {
    WindowRequests requests = window.PumpEvents(&engine.input());
    if (requests.quit) break;
    HandleLifecycle(requests, foreground, engine);
    engine.Frame(screenshot ? kScreenshotStep : clock.Tick());
    const AppService* app = Services::Current().app.get();
    if (app && app->QuitRequested()) break;
    window.Render(engine.world());
    // With screenshotAfter at 1, the picture is due after 60 steps of 1/60 s; rounding can leave
    // their sum just under 1, and without the slack a 61st frame would be drawn.
    if (screenshot && engine.time().realTime() + 1e-9 >= options.screenshotAfter) {
      code = window.SaveDrawnFrame(*options.screenshotPath) ? 0 : 1;
      break;
    }
    window.Present();
    // A pacer left idle for more than a slot finds its deadline long past and starts afresh, so
    // switching between the two causes no rush of frames.
    if (!screenshot && foreground.paused()) {
      background.EndFrame();
    } else if (pacer) {
      pacer->EndFrame();
    }
  }
  // Both sources refer to the engine, which the caller destroys soon after this returns, while the
  // shared trace lives on.
  Trace::Shared().frameSource = nullptr;
  Trace::Shared().timeSource = nullptr;
  return code;
}

int RunScriptInWindow(GameWindow& window, Engine& engine, const WindowOptions& options, const std::string& script) {
  // Without a seed a script starts from 0, where play takes a random one, so repeated runs begin
  // alike.
  ScriptSession session(engine, options.seed.value_or(0));
  SceneChangeCrossFade crossFade(window, engine);
  bool shown = true;
  // The hook runs as each frame begins: what it draws is the world the previous frame left.
  session.AddFrameHook([&] {
    if (!shown) return;
    // Events are still pumped so the window can be closed, but none reach the game's input.
    if (window.PumpEvents(nullptr).quit) {
      Log::Info("the window was closed; the script runs on to its end unseen");
      shown = false;
      return;
    }
    window.Render(engine.world());
    window.Present();
  });
  // The path is read unchecked: call this only when scriptPath is set.
  return session.Run(script, *options.scriptPath);
}

}  // namespace tr
