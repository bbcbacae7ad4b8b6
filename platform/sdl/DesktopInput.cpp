/*
 * Collects SDL events as they arrive and hands the engine one consistent picture per frame. Handle
 * changes the stored state: latches for keys, mouse buttons and controller buttons, slots for
 * fingers, axis values and typed text. Feed then reads it out, and a release that came before its
 * press or touch start was fed is held back until the following feed. Feed also stores the window
 * and screen sizes that Handle uses to place mouse and touch events, so those go by the sizes of
 * the last feed.
 */
#include "platform/sdl/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace tr {

namespace {

// Returns false for a key without a mapping and leaves `key` unset, so callers must test the
// result first.
bool KeyOf(SDL_Scancode code, Key& key) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE: case SDL_SCANCODE_AC_BACK: key = Key::Back; return true;
    case SDL_SCANCODE_UP: key = Key::Up; return true;
    case SDL_SCANCODE_DOWN: key = Key::Down; return true;
    case SDL_SCANCODE_LEFT: key = Key::Left; return true;
    case SDL_SCANCODE_RIGHT: key = Key::Right; return true;
    case SDL_SCANCODE_W: key = Key::W; return true;
    case SDL_SCANCODE_A: key = Key::A; return true;
    case SDL_SCANCODE_S: key = Key::S; return true;
    case SDL_SCANCODE_D: key = Key::D; return true;
    case SDL_SCANCODE_SPACE: key = Key::Space; return true;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: key = Key::Return; return true;
    case SDL_SCANCODE_BACKSPACE: key = Key::Backspace; return true;
    case SDL_SCANCODE_F11: key = Key::F11; return true;
    default: return false;
  }
}

bool PadKeyOf(Uint8 button, Key& key) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: case SDL_CONTROLLER_BUTTON_START: key = Key::Return; return true;
    case SDL_CONTROLLER_BUTTON_B: case SDL_CONTROLLER_BUTTON_BACK: key = Key::Back; return true;
    case SDL_CONTROLLER_BUTTON_X: case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: key = Key::Space; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: key = Key::Up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key = Key::Down; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key = Key::Left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key = Key::Right; return true;
    default: return false;
  }
}

int MouseButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Removes the dead zone and stretches the rest back to the full range, so the value grows from 0
// at the edge instead of jumping to 0.15. A raw 16384 is about 0.5 and gives (0.5 - 0.15) / 0.85,
// about 0.41; the clamp catches -32768, which divides to slightly below -1.
float StickValue(Sint16 raw) {
  float v = static_cast<float>(raw) / 32767.0f;
  constexpr float kDeadZone = 0.15f;
  if (std::fabs(v) < kDeadZone) return 0;
  return Clamp((v - std::copysign(kDeadZone, v)) / (1 - kDeadZone), -1, 1);
}

size_t KeyIndex(Key key) { return static_cast<size_t>(key); }

}  // namespace

DesktopInput::DesktopInput() {
  touches_.reserve(fingers_.size());
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Info(std::string("no game controller support: ") + SDL_GetError());
  }
}

DesktopInput::~DesktopInput() {
  for (SDL_GameController* pad : controllers_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopInput::Press(Latch& latch, bool down) {
  if (down) {
    // Only a fresh press clears `fed`; a second press before the feed just cancels the pending
    // release, so press, release, press reads as one hold.
    if (!latch.down) latch.fed = false;
    latch.down = true;
    latch.releasePending = false;
    return;
  }
  if (latch.down && !latch.fed) {
    latch.releasePending = true;  // keep it held for the frame that has not seen it yet
    return;
  }
  latch.down = false;
}

bool DesktopInput::Held(Latch& latch) {
  // The state is taken before the pending release is applied: a tap between two feeds returns true
  // here once and false at the next feed.
  bool held = latch.down;
  latch.fed = true;
  if (latch.releasePending) {
    latch.down = false;
    latch.releasePending = false;
  }
  return held;
}

// Window y grows downwards and screen y upwards. With a 1280x720 window on a 2560x1440 screen,
// (100, 100) becomes (200, 1240). A window size of zero falls back to a scale of 1 to avoid
// dividing by it.
Vec2 DesktopInput::ToScreen(float x, float y) const {
  float sx = windowSize_.x > 0 ? screenSize_.x / windowSize_.x : 1;
  float sy = windowSize_.y > 0 ? screenSize_.y / windowSize_.y : 1;
  return {x * sx, screenSize_.y - y * sy};
}

// A released finger is skipped although its slot is still in use, so a new touch can begin before
// the old one's Ended has gone out. There is one mouse pointer, so its id is not compared.
DesktopInput::Finger* DesktopInput::FindFinger(bool mouse, std::int64_t sdlId) {
  for (Finger& f : fingers_) {
    if (f.used && !f.released && f.mouse == mouse && (mouse || f.sdlId == sdlId)) return &f;
  }
  return nullptr;
}

void DesktopInput::BeginFinger(bool mouse, std::int64_t sdlId, Vec2 position) {
  if (FindFinger(mouse, sdlId)) return;
  // Like a phone: the lowest finger number not held by another finger.
  for (int candidate = 0; candidate < static_cast<int>(fingers_.size()); ++candidate) {
    // A lifted finger keeps its number until its Ended is fed, so the number never stands for two
    // touches in one frame.
    bool taken = std::any_of(fingers_.begin(), fingers_.end(),
                             [candidate](const Finger& f) { return f.used && f.fingerId == candidate; });
    if (taken) continue;
    for (Finger& f : fingers_) {
      if (f.used) continue;
      f = Finger{true, mouse, sdlId, candidate, position, position, false, false};
      return;
    }
  }
  Log::Warn("more than " + std::to_string(fingers_.size()) + " touches at once; the extra one is ignored");
}

void DesktopInput::Handle(const SDL_Event& event, WindowRequests& requests) {
  switch (event.type) {
    case SDL_QUIT: requests.quit = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) requests.minimized = true;
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) requests.restored = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) requests.focusLost = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) requests.focusGained = true;
      break;
    case SDL_KEYDOWN: case SDL_KEYUP: HandleKey(event, requests); break;
    case SDL_TEXTINPUT: typed_ += event.text.text; break;
    case SDL_MOUSEMOTION:
      // SDL also sends mouse events made from touches; taking them would count each touch twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      mouseWindow_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      if (Finger* f = FindFinger(true, 0)) f->position = ToScreen(mouseWindow_.x, mouseWindow_.y);
      break;
    case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = event.type == SDL_MOUSEBUTTONDOWN;
      mouseWindow_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      int button = MouseButtonOf(event.button.button);
      if (button >= 0) Press(buttons_[static_cast<size_t>(button)], down);
      // Only the left button also acts as a finger.
      if (button != 0) break;
      Vec2 at = ToScreen(mouseWindow_.x, mouseWindow_.y);
      if (down) BeginFinger(true, 0, at);
      else if (Finger* f = FindFinger(true, 0)) f->position = at, f->released = true;
      break;
    }
    case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: {
      // Touch coordinates run from 0 to 1 with y downwards, so they scale by the screen size
      // alone, without the window size.
      Vec2 at{event.tfinger.x * screenSize_.x, (1 - event.tfinger.y) * screenSize_.y};
      if (event.type == SDL_FINGERDOWN) BeginFinger(false, event.tfinger.fingerId, at);
      Finger* f = FindFinger(false, event.tfinger.fingerId);
      if (!f) break;
      f->position = at;
      if (event.type == SDL_FINGERUP) f->released = true;
      break;
    }
    default: HandleController(event); break;
  }
}

void DesktopInput::HandleKey(const SDL_Event& event, WindowRequests& requests) {
  Key key;
  if (!KeyOf(event.key.keysym.scancode, key)) return;
  bool down = event.type == SDL_KEYDOWN;
  // Auto-repeat is dropped, or holding F11 would keep toggling fullscreen.
  if (down && event.key.repeat) return;
  if (down && key == Key::F11) requests.toggleFullscreen = true;
  Press(keys_[KeyIndex(key)], down);
}

void DesktopInput::HandleController(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // When a controller is added `which` is a device index, but on removal it is an instance id,
      // hence the lookup through the joystick below.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        controllers_.push_back(pad);
        Log::Info(std::string("game controller connected: ") + SDL_GameControllerName(pad));
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != event.cdevice.which) continue;
        SDL_GameControllerClose(*it);
        controllers_.erase(it);
        // Zeroed so that the last stick and trigger values do not go on driving once the
        // controller is gone.
        padAxes_ = {};
        break;
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      float value = StickValue(event.caxis.value);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) padAxes_[0] = value;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) padAxes_[1] = std::max(value, 0.0f);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) padAxes_[2] = std::max(value, 0.0f);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP: {
      Key key;
      if (PadKeyOf(event.cbutton.button, key)) Press(padKeys_[KeyIndex(key)], event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    default: break;
  }
}

void DesktopInput::Feed(Input& input, Vec2 windowSize, Vec2 screenSize) {
  windowSize_ = windowSize;
  screenSize_ = screenSize;
  // Read before the latches let go, so a tap between two frames still drives for one.
  DesktopDriving drive = Driving();
  for (size_t i = 0; i < keys_.size(); ++i) {
    // Both latches are read into variables first; calling Held inside the || would skip the pad's
    // latch whenever the key is down, and its pending release would wait.
    bool keyboard = Held(keys_[i]);
    bool pad = Held(padKeys_[i]);
    input.SetKey(static_cast<Key>(i), keyboard || pad);
  }
  for (size_t i = 0; i < buttons_.size(); ++i) input.SetMouseButton(static_cast<int>(i), Held(buttons_[i]));
  input.SetMousePosition(ToScreen(mouseWindow_.x, mouseWindow_.y));
  FeedTouches(input);
  if (!typed_.empty()) {
    input.TypeText(typed_);
    typed_.clear();
  }
  input.SetAxis("Horizontal", drive.steer);
  input.SetAxis("Vertical", drive.throttle - drive.brake);
}

void DesktopInput::FeedTouches(Input& input) {
  touches_.clear();
  for (Finger& f : fingers_) {
    if (!f.used) continue;
    Touch touch;
    touch.fingerId = f.fingerId;
    touch.position = f.position;
    touch.deltaPosition = f.position - f.reported;
    // The first report is Began even if the finger has already lifted; Ended then follows at the
    // next feed.
    if (!f.fedBegin) {
      touch.phase = TouchPhase::Began;
      touch.deltaPosition = {};
      f.fedBegin = true;
    } else if (f.released) {
      touch.phase = TouchPhase::Ended;
      f.used = false;
    } else {
      touch.phase = touch.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    f.reported = f.position;
    touches_.push_back(touch);
  }
  std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  // An empty list is only handed over once, so an idle frame costs no allocation.
  if (!touches_.empty() || hadTouches_) input.SetTouches(touches_);
  hadTouches_ = !touches_.empty();
}

// Reads the latches without marking them fed, so it can be called at any time without losing a
// tap. Opposite keys cancel out, and keys add to the stick: right plus a stick at -0.4 steers 0.6.
DesktopDriving DesktopInput::Driving() const {
  auto held = [this](Key key) { return keys_[KeyIndex(key)].down || padKeys_[KeyIndex(key)].down; };
  float keySteer = static_cast<float>(held(Key::Right) || held(Key::D)) - static_cast<float>(held(Key::Left) || held(Key::A));
  DesktopDriving drive;
  drive.steer = Clamp(keySteer + padAxes_[0], -1, 1);
  drive.throttle = std::max(held(Key::Up) || held(Key::W) ? 1.0f : 0.0f, padAxes_[2]);
  drive.brake = std::max(held(Key::Down) || held(Key::S) ? 1.0f : 0.0f, padAxes_[1]);
  drive.handbrake = held(Key::Space);
  return drive;
}

int DesktopInput::ControllerCount() const { return static_cast<int>(controllers_.size()); }

}  // namespace tr
