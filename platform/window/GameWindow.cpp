#include "platform/window/GameWindow.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/WindowToasts.h"

namespace tr {

namespace {
GameWindow* activeWindow = nullptr;
}

GameWindow* GameWindow::Active() { return activeWindow; }

std::unique_ptr<GameWindow> GameWindow::Open(const WindowConfig& config, std::string& error, bool& noDisplay) {
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(config, error, noDisplay);
  if (!window) return nullptr;
  std::unique_ptr<GameWindow> game(new GameWindow());
  game->window_ = std::move(window);
  if (!game->renderer_.Init(game->window_->gles(), error, config.renderScale)) return nullptr;
  activeWindow = game.get();
  return game;
}

GameWindow::~GameWindow() {
  if (activeWindow == this) activeWindow = nullptr;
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
}

bool GameWindow::SaveDrawnFrame(const std::string& path) {
  window_->MakeCurrent();
  Vec2 screen = window_->DrawableSize();
  renderer_.ReadPixels(screen, pixels_);
  bool saved = WritePng(path, static_cast<int>(screen.x), static_cast<int>(screen.y), pixels_);
  if (saved) Log::Info("screenshot saved to " + path);
  return saved;
}

bool GameWindow::Screenshot(World& world, const std::string& path) {
  Render(world);
  return SaveDrawnFrame(path);
}

}  // namespace tr
