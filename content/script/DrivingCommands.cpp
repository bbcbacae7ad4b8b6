// input throttle|brake|steer|handbrake VALUE, autopilot on|off.
// Both hold until changed, across scene loads: every frame, before input is
// read, the held controls become the keyboard's axes and keys, which the
// game's driving controls read as from a player (nothing while they are
// hidden), unless the
// autopilot is on, which then drives it along the AI vehicle's course: on
// the chain keeping pace with the AI vehicle, as rivals at full speed. A
// session whose engine has no physics world gets one, so the level drives.
#include <map>
#include <memory>
#include <string>

#include "content/script/DrivingTargets.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/script/LineReader.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/Autopilot.h"
#include "platform/vehicle/DrivingSession.h"
#include "platform/vehicle/VehicleController.h"

namespace tr {

namespace {

struct DrivingState {
  std::map<std::string, float, std::less<>> held;
  bool autopilot = false;
  std::unique_ptr<PhysicsWorld> physics;  // only when the session brought none
};

// The level shows its chain only in chain mode.
bool Chained(const World& world) {
  Object* chain = ScriptChainRoot(world);
  return chain && chain->activeInHierarchy();
}

void StartPilot(VehicleController& player, const World& world) {
  AIVehicleController* driver = ScriptAiDriver(world);
  if (!driver || !driver->path() || driver->path()->empty()) return;  // no course yet: next frame
  VehicleController* ai = ScriptAiVehicle(world);
  auto course = std::make_shared<const CoursePath>(*driver->path());
  StartAutopilot(player, std::move(course), ai && Chained(world) ? ai : nullptr);
}

void Feed(DrivingState& state, const World& world) {
  VehicleController* player = ScriptPlayerVehicle(world);
  if (!player) return;
  if (state.autopilot) {
    Autopilot* pilot = player->gameObject().GetComponent<Autopilot>();
    if (!pilot || !pilot->on()) StartPilot(*player, world);
    // The keyboard keeps the last controls written to it: a brake held before
    // the autopilot took over would go on braking under it.
    if (Input* input = Input::Current(); input && !state.held.empty()) HoldAsKeyboard(*input, DriveInput());
    return;
  }
  if (state.held.empty()) return;
  DriveInput held;
  for (const auto& [control, value] : state.held) {
    if (control == "throttle") held.throttle = value;
    else if (control == "brake") held.brake = value;
    else if (control == "steer") held.steer = value;
    else held.handbrake = value;
  }
  if (Input* input = Input::Current()) HoldAsKeyboard(*input, held);
}

class InputCommand : public ScriptCommand {
 public:
  InputCommand(std::string controlName, float controlValue) : control(std::move(controlName)), value(controlValue) {}
  void Run(ScriptSession& session) const override { session.State<DrivingState>().held[control] = value; }
  std::string control;
  float value;
};

std::unique_ptr<ScriptCommand> ParseInput(LineReader& in) {
  std::string control = in.Word("throttle, brake, steer or handbrake");
  if (control != "throttle" && control != "brake" && control != "steer" && control != "handbrake") {
    throw ScriptError("expected throttle, brake, steer or handbrake, found \"" + control + "\"");
  }
  double value = in.Number("the input value");
  double low = control == "steer" ? -1 : 0;
  if (value < low || value > 1) {
    throw ScriptError("expected " + control + " between " + FormatNumber(low) + " and 1, found " + FormatNumber(value));
  }
  return std::make_unique<InputCommand>(control, static_cast<float>(value));
}

class AutopilotCommand : public ScriptCommand {
 public:
  explicit AutopilotCommand(bool switchOn) : on(switchOn) {}
  void Run(ScriptSession& session) const override {
    session.State<DrivingState>().autopilot = on;
    if (on) return;
    if (VehicleController* player = ScriptPlayerVehicle(session.world())) StopAutopilot(*player);
  }
  bool on;
};

std::unique_ptr<ScriptCommand> ParseAutopilot(LineReader& in) {
  std::string word = in.Word("on or off");
  if (word != "on" && word != "off") throw ScriptError("expected on or off, found \"" + word + "\"");
  return std::make_unique<AutopilotCommand>(word == "on");
}

void BeginSession(ScriptSession& session) {
  DrivingState& state = session.State<DrivingState>();
  if (!session.engine().physics()) state.physics = std::make_unique<PhysicsWorld>(session.engine());
  session.AddFrameHook([&session, &state] { Feed(state, session.world()); });
}

[[maybe_unused]] const bool registered = [] {
  ScriptRegistry& registry = ScriptRegistry::Get();
  registry.AddCommand("input", &ParseInput);
  registry.AddCommand("autopilot", &ParseAutopilot);
  registry.AddTraceKind("joint-break");
  registry.AddSessionStart(&BeginSession);
  return true;
}();

}  // namespace
}  // namespace tr
