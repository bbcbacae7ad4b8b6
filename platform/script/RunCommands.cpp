// start [SCENE], wait SECONDS, frames N, call CLASS.OPERATION [ARG], back, app pause|resume.
#include <cmath>
#include <limits>

#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/script/BuiltinCommands.h"
#include "platform/script/LineReader.h"
#include "platform/script/PathResolver.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/ScriptValidator.h"

namespace tr {

namespace {

class StartCommand : public ScriptCommand {
 public:
  explicit StartCommand(std::string sceneName) : scene(std::move(sceneName)) {}
  void Validate(const ScriptValidator& v) const override {
    if (!scene.empty()) v.Scene(scene);
    else if (v.scenes().BuildList().empty()) throw ScriptError("expected a loader scene at build index 0, found none");
  }
  void Run(ScriptSession& session) const override {
    session.Start(scene.empty() ? session.engine().scenes().BuildList().front().name : scene);
  }
  std::string scene;  // empty: the loader, build index 0
};

std::unique_ptr<ScriptCommand> ParseStart(LineReader& in) {
  return std::make_unique<StartCommand>(in.AtEnd() ? std::string() : in.Name("a scene name"));
}

// Serves both frames and wait; wait has already been turned into a frame count by the time this is
// built.
class FramesCommand : public ScriptCommand {
 public:
  explicit FramesCommand(std::int64_t frameCount) : count(frameCount) {}
  void Run(ScriptSession& session) const override { session.RunFrames(count); }
  std::int64_t count;
};

std::unique_ptr<ScriptCommand> ParseFrames(LineReader& in) {
  std::int64_t count = in.Integer("a number of frames");
  // A count of 0 is accepted. The limit is tested on the integer as written, so the message can
  // repeat it.
  if (count < 0 || count > kMaxWaitFrames) {
    throw ScriptError("expected a number of frames from 0 to " + std::to_string(kMaxWaitFrames) + ", found " +
                      std::to_string(count));
  }
  return std::make_unique<FramesCommand>(count);
}

std::unique_ptr<ScriptCommand> ParseWait(LineReader& in) {
  return std::make_unique<FramesCommand>(WaitFrames(in.Number("seconds to wait (or until)")));
}

// Run looks up the class and the operation and uses the argument without testing for null, so it
// relies on Validate having passed for the same path and argument.
class CallCommand : public ScriptCommand {
 public:
  CallCommand(ScriptPath target, std::optional<Value> argument) : path(std::move(target)), arg(std::move(argument)) {}

  void Validate(const ScriptValidator& v) const override {
    const OpInfo& op = v.Operation(path);
    std::string name = path.ToString();
    if (op.arg == ArgKind::None) {
      if (arg) throw ScriptError("expected end of line (" + name + " takes no argument), found " + arg->ToString());
      return;
    }
    // Indexed by the number behind ArgKind, so these texts must stay in the order of that
    // enumeration.
    static const char* const kinds[] = {"", "a whole number", "a number", "a text"};
    std::string wanted = kinds[static_cast<int>(op.arg)];
    // The very large limit asks only whether the number is whole. So 3000000000, which is whole
    // but above 2147483647, gets the message about the range, while 2.5 is told just that a whole
    // number was expected.
    if (op.arg == ArgKind::Int && arg && IsWholeNumber(*arg, 0x1p1023)) wanted += " within the 32-bit range";
    // Testing arg first keeps the rest from reading an absent argument. A Float operation takes
    // any number, integers included.
    bool fits = arg && ((op.arg == ArgKind::String && arg->Is<std::string>()) ||
                        (op.arg == ArgKind::Float && arg->IsNumber()) ||
                        (op.arg == ArgKind::Int && IsWholeNumber(*arg, std::numeric_limits<int>::max())));
    if (!fits) {
      throw ScriptError("expected " + wanted + " for " + name + ", found " +
                        (arg ? arg->KindName() + " " + arg->ToString() : std::string("end of line")));
    }
  }

  void Run(ScriptSession& session) const override {
    const ClassInfo& type = *ClassRegistry::Get().Find(path.className);
    const OpInfo& op = *type.FindOp(path.steps.front().name);
    Value argument = Argument(op.arg);
    // Only an operation on an instance needs a live component; a static one runs even when
    // LiveInstance would throw.
    if (op.isStatic) op.invokeStatic(argument);
    else op.invoke(&LiveInstance(type, session.world()), argument);
  }

  // Hands the argument over in the form the operation declares, so an Int operation receives an
  // integer however the number was stored. For None the argument isn't touched and an empty value
  // is returned.
  Value Argument(ArgKind kind) const {
    switch (kind) {
      case ArgKind::Int: return Value(static_cast<std::int64_t>(arg->AsNumber()));
      case ArgKind::Float: return Value(arg->AsNumber());
      case ArgKind::String: return *arg;
      case ArgKind::None: break;
    }
    return Value();
  }

  ScriptPath path;
  std::optional<Value> arg;
};

std::unique_ptr<ScriptCommand> ParseCall(LineReader& in) {
  ScriptPath path = in.Path();
  std::optional<Value> arg;
  // Bare words are read as texts, so a one-word text needs no quotes. An argument left out stays
  // distinct from an empty text, and Validate tells them apart.
  if (!in.AtEnd()) arg = in.ReadValue(true);
  return std::make_unique<CallCommand>(std::move(path), std::move(arg));
}

class BackCommand : public ScriptCommand {
 public:
  void Run(ScriptSession& session) const override { session.engine().input().PressForOneFrame(Key::Back); }
};

class AppCommand : public ScriptCommand {
 public:
  explicit AppCommand(bool pausing) : pause(pausing) {}
  // Pause and resume are the same broadcast, with true for pause and false for resume.
  void Run(ScriptSession& session) const override { session.world().BroadcastApplicationPause(pause); }
  bool pause;
};

std::unique_ptr<ScriptCommand> ParseApp(LineReader& in) {
  std::string what = in.Word("pause or resume");
  if (what != "pause" && what != "resume") throw ScriptError("expected pause or resume, found \"" + what + "\"");
  return std::make_unique<AppCommand>(what == "pause");
}

}  // namespace

std::int64_t WaitFrames(double seconds) {
  // Written as a negated range so that NaN, for which both comparisons are false, is refused along
  // with negative and too large values.
  if (!(seconds >= 0 && seconds <= kMaxWaitSeconds)) {
    throw ScriptError("expected seconds to wait from 0 to " + FormatNumber(kMaxWaitSeconds) + ", found " +
                      FormatNumber(seconds));
  }
  // Counts 60 frames to the second and rounds to the nearest: 0.5 gives 30, 0.01 gives 0.6 and so
  // 1 frame, and 0.005 gives 0.3 and so none.
  return std::llround(seconds * 60);
}

void AddRunCommands(ScriptRegistry& registry) {
  registry.AddCommand("start", &ParseStart);
  registry.AddCommand("wait", &ParseWait);
  registry.AddCommand("frames", &ParseFrames);
  registry.AddCommand("call", &ParseCall);
  // The command has no words of its own to read, so the reader is left unused.
  registry.AddCommand("back", [](LineReader&) -> std::unique_ptr<ScriptCommand> { return std::make_unique<BackCommand>(); });
  registry.AddCommand("app", &ParseApp);
}

}  // namespace tr
