#pragma once
// Turns the window's events into the engine's input: the mouse as a pointer
// and a single touch, SDL touch events as real multi-touch, the keyboard
// (arrows or WASD drive, space is the handbrake, Escape the back key) and game
// controllers (stick steers, triggers drive). A press and release that both
// land between two frames still shows as one frame held, so quick taps are
// never lost. Typed text goes to the input's typed text for input fields.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/Input.h"

union SDL_Event;
struct _SDL_GameController;

namespace tr {

// What the window loop has to act on after an event.
struct WindowRequests {
  bool quit = false;
  bool toggleFullscreen = false;
  bool minimized = false;  // the app went to the background
  bool restored = false;   // and came back
  bool focusLost = false;  // another window took the keyboard
  bool focusGained = false;
};

// The driving controls the keyboard and controllers produce this frame.
struct DesktopDriving {
  float steer = 0;     // -1 left .. 1 right
  float throttle = 0;  // 0..1
  float brake = 0;     // 0..1
  bool handbrake = false;
};

class DesktopInput {
 public:
  DesktopInput();
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  void Handle(const SDL_Event& event, WindowRequests& requests);
  // Writes this frame's state into the engine's input. windowSize is what mouse
  // events measure in, screenSize the drawable pixels the game lays out in.
  void Feed(Input& input, Vec2 windowSize, Vec2 screenSize);
  DesktopDriving Driving() const;
  int ControllerCount() const;

 private:
  struct Finger {
    bool used = false;
    bool mouse = false;
    std::int64_t sdlId = 0;
    int fingerId = 0;
    Vec2 position;          // drawable pixels, origin bottom left
    Vec2 reported;          // position last fed
    bool fedBegin = false;  // Began has been reported
    bool released = false;  // lifted; Ended goes out at the next feed
  };
  struct Latch {
    bool down = false;
    bool releasePending = false;  // released before the press was ever fed
    bool fed = false;
  };
  static void Press(Latch& latch, bool down);
  static bool Held(Latch& latch);  // what a feed reports, clearing a pending release once fed
  Finger* FindFinger(bool mouse, std::int64_t sdlId);
  void BeginFinger(bool mouse, std::int64_t sdlId, Vec2 position);
  void HandleKey(const SDL_Event& event, WindowRequests& requests);
  void HandleController(const SDL_Event& event);
  void FeedTouches(Input& input);
  Vec2 ToScreen(float x, float y) const;  // window coordinates to drawable pixels, y flipped

  std::array<Finger, 10> fingers_{};
  std::array<Latch, static_cast<size_t>(Key::Count)> keys_{};
  std::array<Latch, static_cast<size_t>(Key::Count)> padKeys_{};  // controller buttons standing in for keys
  std::array<Latch, 3> buttons_{};
  std::vector<Touch> touches_;
  std::vector<_SDL_GameController*> controllers_;
  std::array<float, 3> padAxes_{};  // left stick x, left trigger, right trigger
  std::string typed_;
  Vec2 mouseWindow_;
  Vec2 windowSize_{1280, 720};
  Vec2 screenSize_{1280, 720};
  bool hadTouches_ = false;
};

}  // namespace tr
