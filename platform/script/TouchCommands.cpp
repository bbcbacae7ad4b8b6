// touch down|move ID X Y and touch up ID: fingers on the screen, in screen
// pixels from the bottom left. They are handed to the input as a device's
// touches would be, once per frame before it is read: a finger put down is
// seen as beginning in the next frame, a moved one as moving (with its drag
// since the frame before), a still one as stationary, a lifted one as ending
// in the next frame and gone after it. So the event system and every
// touch-reading component see them exactly as real fingers.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/script/LineReader.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"

namespace tr {

namespace {

constexpr int kMaxFinger = 9;
constexpr double kMaxPixels = 16384;  // beyond any screen: a mistyped number

struct Finger {
  Vec2 position;
  Vec2 reported;       // where the last frame saw it
  bool began = false;  // the input has seen it begin
  bool lifted = false;
};

struct TouchState {
  std::map<int, Finger> fingers;  // by id: the input lists touches in id order
  bool fed = false;               // the last frame had touches: an empty list must be handed over once
};

void Feed(TouchState& state, Input& input) {
  if (state.fingers.empty() && !state.fed) return;
  std::vector<Touch> touches;
  for (auto it = state.fingers.begin(); it != state.fingers.end();) {
    Finger& f = it->second;
    Touch touch;
    touch.fingerId = it->first;
    touch.position = f.position;
    touch.deltaPosition = f.began ? f.position - f.reported : Vec2{};
    if (!f.began) touch.phase = TouchPhase::Began;
    else if (f.lifted) touch.phase = TouchPhase::Ended;
    else touch.phase = touch.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    touches.push_back(touch);
    bool gone = f.began && f.lifted;
    f.began = true;
    f.reported = f.position;
    it = gone ? state.fingers.erase(it) : std::next(it);
  }
  state.fed = !touches.empty();
  input.SetTouches(std::move(touches));
}

class TouchCommand : public ScriptCommand {
 public:
  enum class Action { Down, Move, Up };
  TouchCommand(Action what, int fingerId, Vec2 at) : action(what), id(fingerId), position(at) {}

  void Run(ScriptSession& session) const override {
    std::map<int, Finger>& fingers = session.State<TouchState>().fingers;
    auto found = fingers.find(id);
    bool down = found != fingers.end() && !found->second.lifted;
    std::string name = "finger " + std::to_string(id);
    if (action == Action::Down) {
      if (down) throw CheckFailure(name + " to be up before it is put down", "down");
      Finger finger;
      finger.position = position;
      fingers[id] = finger;
      return;
    }
    if (!down) throw CheckFailure(name + " to be down", "up");
    if (action == Action::Move) found->second.position = position;
    else found->second.lifted = true;
  }

  Action action;
  int id;
  Vec2 position;
};

double Pixels(LineReader& in, const char* what) {
  double value = in.Number(what);
  if (!std::isfinite(value) || value < -kMaxPixels || value > kMaxPixels) {
    throw ScriptError(std::string("expected ") + what + " within " + FormatNumber(kMaxPixels) + " pixels, found " +
                      FormatNumber(value));
  }
  return value;
}

std::unique_ptr<ScriptCommand> ParseTouch(LineReader& in) {
  std::string word = in.Word("down, move or up");
  if (word != "down" && word != "move" && word != "up") {
    throw ScriptError("expected down, move or up, found \"" + word + "\"");
  }
  std::int64_t id = in.Integer("a finger id");
  if (id < 0 || id > kMaxFinger) {
    throw ScriptError("expected a finger id from 0 to " + std::to_string(kMaxFinger) + ", found " + std::to_string(id));
  }
  if (word == "up") return std::make_unique<TouchCommand>(TouchCommand::Action::Up, static_cast<int>(id), Vec2{});
  double x = Pixels(in, "x");
  double y = Pixels(in, "y");
  auto action = word == "down" ? TouchCommand::Action::Down : TouchCommand::Action::Move;
  return std::make_unique<TouchCommand>(action, static_cast<int>(id), Vec2{static_cast<float>(x), static_cast<float>(y)});
}

[[maybe_unused]] const bool registered = [] {
  ScriptRegistry& registry = ScriptRegistry::Get();
  registry.AddCommand("touch", &ParseTouch);
  registry.AddSessionStart([](ScriptSession& session) {
    TouchState& state = session.State<TouchState>();
    session.AddFrameHook([&session, &state] { Feed(state, session.engine().input()); });
  });
  return true;
}();

}  // namespace
}  // namespace tr
