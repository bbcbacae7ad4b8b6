#include "platform/window/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <future>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/WindowToasts.h"

namespace tr {

namespace {
// Long enough to read as one picture turning into the next, short enough not to hold the player up.
constexpr float kSceneCrossFadeSeconds = 0.35f;
// However long the new scene's first frame took, the fade still plays over several frames.
constexpr float kLongestFadeStep = 1.0f / 30;

float Smoothed(float t) { return t * t * (3 - 2 * t); }
}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowConfig& config, std::string& error, bool& noDisplay) {
  // Rasterising the font's atlas is a good part of opening the window and needs no GL:
  // it runs beside SDL's start and the GL driver's loading, and is handed over below.
  std::future<LoadedFont> font = std::async(std::launch::async, &LoadWidgetFont);
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(config, error, noDisplay);
  if (!window) return nullptr;
  std::unique_ptr<GameWindow> game(new GameWindow());
  game->window_ = std::move(window);
  if (!game->renderer_.Init(game->window_->gles(), error, config.renderScale, font.get())) return nullptr;
  return game;
}

GameWindow::~GameWindow() {
  if (window_) window_->MakeCurrent();  // the renderer lets go of its GL objects in this context
}

WindowRequests GameWindow::PumpEvents(Input* feedTo) {
  WindowRequests requests;
  SDL_Event event;
  while (SDL_PollEvent(&event)) input_.Handle(event, requests);
  if (requests.toggleFullscreen) window_->ToggleFullscreen();
  Vec2 screen = window_->DrawableSize();
  if (feedTo) input_.Feed(*feedTo, window_->WindowSize(), screen);
  // The event system lays widgets out on the screen the renderer draws.
  if (EventSystem::current) EventSystem::current->screenSize = screen;
  return requests;
}

void GameWindow::Render(World& world) {
  window_->MakeCurrent();
  Vec2 screen = window_->DrawableSize();
  const Time* clock = Time::Current();
  FrameTimes times;
  times.sceneTime = clock ? static_cast<float>(clock->frameScaledTime()) : 0.0f;
  times.realTime = clock ? static_cast<float>(clock->realTime()) : 0.0f;
  std::span<const ToastView> toasts;
  if (toasts_) toasts = toasts_->Visible(times.realTime);
  renderer_.Draw(world, screen, times, toasts);
  if (heldOpacity_ <= 0) return;
  std::int64_t frame = clock ? clock->frame() : heldLastFrame_ + 1;
  if (frame != heldLastFrame_) {
    float step = clock ? std::min(static_cast<float>(clock->realDelta()), kLongestFadeStep) : kLongestFadeStep;
    heldOpacity_ = std::max(0.0f, heldOpacity_ - step / kSceneCrossFadeSeconds);
    heldLastFrame_ = frame;
  }
  renderer_.DrawHeldFrame(screen, Smoothed(heldOpacity_));
}

void GameWindow::HoldAcrossSceneChange(World& outgoing) {
  heldOpacity_ = 0;
  Render(outgoing);
  renderer_.HoldFrame(window_->DrawableSize());
  // Up while the next scene is built, however long that takes.
  window_->Present();
  const Time* clock = Time::Current();
  heldLastFrame_ = clock ? clock->frame() : 0;
  heldOpacity_ = 1;
}

bool GameWindow::SaveDrawnFrame(const std::string& path) {
  window_->MakeCurrent();
  Vec2 screen = window_->DrawableSize();
  renderer_.ReadPixels(screen, pixels_);
  bool saved = WritePng(path, static_cast<int>(screen.x), static_cast<int>(screen.y), pixels_);
  if (saved) Log::Info("screenshot saved to " + path);
  return saved;
}

bool GameWindow::SaveScreen(World& world, const std::string& path) {
  Render(world);
  if (!SaveDrawnFrame(path)) return false;
  Present();
  return true;
}

}  // namespace tr
