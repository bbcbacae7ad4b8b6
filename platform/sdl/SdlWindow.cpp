/*
 * Brings up SDL video, a resizable window and an OpenGL context, held by one object that takes
 * them down again. Open first weighs whether there is a screen at all, then starts SDL, creates
 * the window and lets CreateContext try one kind of context and, failing that, the other. Once the
 * object exists, a failed step simply returns, because the destructor releases whatever had been
 * made. The other methods work on the window and context that Open left in place.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace tr {

namespace {

// A window larger than the screen's usable area (a small laptop screen, the
// task bar taken off) shrinks to fit, keeping its shape, so it never opens
// with an edge off screen.
void FitToScreen(int& width, int& height) {
  // Without usable bounds, or with bounds under 320 by 240, the size stays as asked. Otherwise one
  // factor, at most 1, serves both sides: 1280x720 on a usable 960x700 gives min(1, 0.75, 0.97) =
  // 0.75, so 960x540.
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w < 320 || usable.h < 240) return;
  double scale = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
  width = static_cast<int>(width * scale);
  height = static_cast<int>(height * scale);
}

bool TryContext(SDL_Window* window, bool gles, void*& context) {
  // Clears what an earlier attempt asked for, so a failed try does not colour the next one.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  context = SDL_GL_CreateContext(window);
  return context != nullptr;
}

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Without a driver named and no X or Wayland display to talk to, there is no
// screen: probing would only fill the console with the display libraries' own
// complaints.
bool NoScreenToProbe() { return !Set("SDL_VIDEODRIVER") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY"); }

// SDL falls back to its offscreen or dummy driver when no screen answers;
// that is only wanted when asked for by name.
bool OnlyInvisibleDriverLeft() {
  if (Set("SDL_VIDEODRIVER")) return false;
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowConfig& config, std::string& error, bool& noDisplay) {
  noDisplay = NoScreenToProbe();
  if (noDisplay) {
    error = "no display";
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    // A driver asked for by name that fails is an error of its own; with none named, the failure
    // counts as having no screen.
    noDisplay = !Set("SDL_VIDEODRIVER");
    return nullptr;
  }
  if (OnlyInvisibleDriverLeft()) {
    // No SdlWindow exists yet whose destructor would undo the start, so it is undone here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "no display";
    noDisplay = true;
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // The context attributes must be set before the window exists for some drivers.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  int width = config.width, height = config.height;
  if (config.fitScreen) FitToScreen(width, height);
  window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, flags);
  if (!window->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!window->CreateContext(config.preferGles, error)) return nullptr;
  // The swap interval applies to the current context, so this has to follow CreateContext, which
  // makes it current. A refusal matters when vsync was wanted.
  if (SDL_GL_SetSwapInterval(config.vsync ? 1 : 0) != 0 && config.vsync) {
    window->needsPacing_ = true;
    Log::Info("the display does not offer vsync; frames are held to its rate by the game");
  }
  return window;
}

bool SdlWindow::CreateContext(bool glesFirst, std::string& error) {
  if (TryContext(window_, glesFirst, context_)) {
    gles_ = glesFirst;
  } else {
    // Kept now because the second try can overwrite SDL's error text; the final message reports
    // both.
    std::string firstError = SDL_GetError();
    if (!TryContext(window_, !glesFirst, context_)) {
      error = "no OpenGL 3.3 core or OpenGL ES 3.0 context (" + firstError + "; " + SDL_GetError() + ")";
      return false;
    }
    gles_ = !glesFirst;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // glGetString answers for the current context, hence the call above; a null answer is shown as a
  // question mark.
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  description_ = std::string(version ? version : "?") + " on " + (renderer ? renderer : "?") + " (" +
                 SDL_GetCurrentVideoDriver() + ")";
  Log::Info("OpenGL " + description_);
  return true;
}

// The context goes before the window it was made for, and the null checks cover an Open that
// stopped halfway. SDL counts subsystem starts, so closing one window leaves video running for
// another.
SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window_); }

// Gives 60 both when the query fails and when SDL reports a rate of 0, its value for unknown.
double SdlWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

void SdlWindow::MakeCurrent() {
  if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

void SdlWindow::ToggleFullscreen() {
  // The desktop flag includes the plain fullscreen bit, so either kind of fullscreen tests as
  // full.
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::uint32_t SdlWindow::id() const { return SDL_GetWindowID(window_); }

}  // namespace tr
