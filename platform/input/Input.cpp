/*
 * Answers static input queries from whichever Input is current, and gathers the raw state those
 * answers come from. Keys, mouse buttons and typed text wait in pending fields until BeginFrame
 * publishes them, so they hold steady through a frame. Mouse position, touches and axes take
 * effect as soon as they are set. BeginFrame therefore has to run once per frame, before anything
 * reads the keys.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace tr {

namespace {
Input* currentInput = nullptr;
// With no current Input, queries read this idle one instead of following a null pointer;
// Input::Current still returns null then.
Input& Current() {
  static Input fallback;
  return currentInput ? *currentInput : fallback;
}
// GetTouch returns a reference, so its answer for an index out of range has to outlive the call.
const Touch kNoTouch{};

// Said once per name: a misspelt axis is read every frame.
void WarnUnknownAxis(std::string_view axis) {
  static std::vector<std::string> warned;
  if (std::find(warned.begin(), warned.end(), axis) != warned.end()) return;
  warned.emplace_back(axis);
  Log::Warn("unknown input axis \"" + std::string(axis) + "\" reads 0; the axes are Horizontal and Vertical");
}
}  // namespace

Input* Input::Current() { return currentInput; }
// The pointer is only borrowed: set another or null before the Input goes away.
void Input::SetCurrent(Input* input) { currentInput = input; }

int Input::touchCount() { return static_cast<int>(tr::Current().Touches().size()); }
const Touch& Input::GetTouch(int index) {
  const auto& all = tr::Current().Touches();
  return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : kNoTouch;
}
const std::vector<Touch>& Input::touches() { return tr::Current().Touches(); }
bool Input::GetKey(Key key) { return tr::Current().IsKeyHeld(key); }
bool Input::GetKeyDown(Key key) { return tr::Current().IsKeyDown(key); }
bool Input::GetKeyUp(Key key) { return tr::Current().IsKeyUp(key); }
bool Input::GetMouseButton(int button) { return tr::Current().MouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return tr::Current().MouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return tr::Current().MouseButtonUp(button); }
Vec2 Input::mousePosition() { return tr::Current().MousePosition(); }
float Input::GetAxis(std::string_view axis) { return tr::Current().Axis(axis); }
Vec3 Input::acceleration() { return tr::Current().Acceleration(); }

// The last value set before BeginFrame is the one that counts.
void Input::SetKey(Key key, bool down) { pendingKeys_[Index(key)] = down; }

void Input::SetMouseButton(int button, bool down) {
  if (InRange(button)) pendingButtons_[button] = down;
}

void Input::SetMousePosition(Vec2 position) { mouse_ = position; }

void Input::SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }

void Input::SetAxis(std::string_view axis, float value) {
  float clamped = Clamp(value, -1.0f, 1.0f);
  if (axis == "Horizontal") {
    horizontal_ = clamped;
  } else if (axis == "Vertical") {
    vertical_ = clamped;
  } else {
    WarnUnknownAxis(axis);
  }
}

float Input::Axis(std::string_view axis) const {
  if (axis == "Horizontal") return horizontal_;
  if (axis == "Vertical") return vertical_;
  WarnUnknownAxis(axis);
  return 0;
}

void Input::PressForOneFrame(Key key) { oneFrame_[Index(key)] = true; }

void Input::BeginFrame() {
  // Has to come before keys_ is overwritten, or both would hold the new frame and no change could
  // be told.
  previousKeys_ = keys_;
  previousButtons_ = buttons_;
  for (size_t i = 0; i < kKeys; ++i) {
    // A key pressed through PressForOneFrame reads as held for this frame; its flag is then
    // cleared, so the next BeginFrame releases it unless pendingKeys_ also holds it.
    keys_[i] = pendingKeys_[i] || oneFrame_[i];
    oneFrame_[i] = false;
  }
  buttons_ = pendingButtons_;
  typedText_ = std::move(pendingText_);
  // A moved-from string may still hold characters, so it is emptied to keep them from being
  // delivered again next frame.
  pendingText_.clear();
}

}  // namespace tr
