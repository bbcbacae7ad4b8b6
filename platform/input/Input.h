#pragma once
// The input state game code reads each frame: touches, the pointer, keys,
// two axes and the device tilt. A backend (the window, or a scripted
// session) feeds it between frames; edges (down/up this frame) last one frame.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tr {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // screen pixels, origin bottom left
  Vec2 deltaPosition;  // since the previous frame
};

enum class Key : std::uint8_t {
  Back,  // Escape on the desktop, the back button on a phone
  Up, Down, Left, Right,
  W, A, S, D,
  Space, Return, Backspace, F11,
  Count
};

class Input {
 public:
  // Reads for game code (the current engine's input).
  static int touchCount();
  static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  static float GetAxis(std::string_view axis);  // "Horizontal", "Vertical": -1..1
  static Vec3 acceleration();                   // device tilt, in g

  // Feeding, by a backend. Key and button edges are computed at BeginFrame.
  void SetKey(Key key, bool down);
  void SetMouseButton(int button, bool down);
  void SetMousePosition(Vec2 position);
  void SetTouches(std::vector<Touch> touches);
  void SetAxis(std::string_view axis, float value);
  void SetAcceleration(Vec3 value) { acceleration_ = value; }
  // Presses a key for exactly the next frame (the script's `back`).
  void PressForOneFrame(Key key);
  // Characters typed (UTF-8) since the last frame; the next frame sees them.
  // Erasing comes as the Backspace key (a '\b' in the text also erases, in order).
  void TypeText(std::string text) { pendingText_ += text; }
  void BeginFrame();

  bool IsKeyHeld(Key key) const { return keys_[Index(key)]; }
  bool IsKeyDown(Key key) const { return keys_[Index(key)] && !previousKeys_[Index(key)]; }
  bool IsKeyUp(Key key) const { return !keys_[Index(key)] && previousKeys_[Index(key)]; }
  const std::vector<Touch>& Touches() const { return touches_; }
  Vec2 MousePosition() const { return mouse_; }
  bool MouseButton(int button) const { return InRange(button) && buttons_[button]; }
  bool MouseButtonDown(int button) const { return InRange(button) && buttons_[button] && !previousButtons_[button]; }
  bool MouseButtonUp(int button) const { return InRange(button) && !buttons_[button] && previousButtons_[button]; }
  float Axis(std::string_view axis) const;
  Vec3 Acceleration() const { return acceleration_; }
  // What was typed before this frame began; gone at the next BeginFrame.
  const std::string& TypedText() const { return typedText_; }

  static Input* Current();
  static void SetCurrent(Input* input);

 private:
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  static bool InRange(int button) { return button >= 0 && button < 3; }

  std::array<bool, kKeys> keys_{};
  std::array<bool, kKeys> pendingKeys_{};
  std::array<bool, kKeys> previousKeys_{};
  std::array<bool, kKeys> oneFrame_{};
  std::array<bool, 3> buttons_{};
  std::array<bool, 3> pendingButtons_{};
  std::array<bool, 3> previousButtons_{};
  std::vector<Touch> touches_;
  Vec2 mouse_;
  float horizontal_ = 0;
  float vertical_ = 0;
  Vec3 acceleration_{0, -1, 0};
  std::string pendingText_;
  std::string typedText_;
};

}  // namespace tr
