// Commands and conditions added from outside the language's own files, the
// way the physics and advertising layers add theirs.
#include <gtest/gtest.h>

#include "platform/script/LineReader.h"
#include "platform/script/PathResolver.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/ScriptValidator.h"
#include "tests/platform/script/ScriptTestKit.h"

namespace scripttest {
namespace {

// A held setting fed to the game before every frame, as driving input would be.
struct HeldSpeed {
  // Starts false, so the frame hook leaves the target's own speed alone until a script has used
  // test-hold-speed.
  bool on = false;
  float value = 0;
};

// Run only stores the speed in the session's state; the frame hook registered below copies it to
// the target. The command therefore has no visible effect until the next frame.
class HoldSpeedCommand : public tr::ScriptCommand {
 public:
  explicit HoldSpeedCommand(double held) : value(held) {}
  void Run(tr::ScriptSession& session) const override {
    session.State<HeldSpeed>() = HeldSpeed{true, static_cast<float>(value)};
  }
  double value;
};

// Shows a command that works on a path: Validate checks the names before anything runs, while Run
// resolves the path anew against the current world, because the objects exist only once a scene is
// loaded.
class NudgeCommand : public tr::ScriptCommand {
 public:
  NudgeCommand(tr::ScriptPath target, std::int64_t steps) : path(std::move(target)), count(steps) {}
  void Validate(const tr::ScriptValidator& v) const override { v.Path(path); }
  void Run(tr::ScriptSession& session) const override {
    tr::PathRef ref = tr::ResolvePath(path, session.world());
    // The sum is a double even when the field is an int: `number` at 0 nudged by 3 is set from 3.0
    // and reads back as 3.
    ref.Set(tr::Value(ref.Get().AsNumber() + static_cast<double>(count)));
  }
  tr::ScriptPath path;
  std::int64_t count;
};

// `test-odd PATH`: holds while the whole number there is odd.
class OddCondition : public tr::ScriptCondition {
 public:
  explicit OddCondition(tr::ScriptPath target) : path(std::move(target)) {}
  void Validate(const tr::ScriptValidator& v) const override { v.Path(path); }
  std::string Describe() const override { return path.ToString() + " to be odd"; }
  tr::ConditionResult Evaluate(tr::ScriptSession& session) const override {
    tr::Value found = tr::ResolvePath(path, session.world()).Get();
    // Compared with 0 and not with 1, because the remainder of a negative odd number is -1 in C++.
    // The cast drops any fraction first, so 3.7 counts as 3.
    return tr::ConditionResult(static_cast<std::int64_t>(found.AsNumber()) % 2 != 0, found.ToString());
  }
  tr::ScriptPath path;
};

// The initializer runs during static initialization, so the words are registered before a test
// parses a script with them. Nothing reads the variable, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
  tr::ScriptRegistry& registry = tr::ScriptRegistry::Get();
  registry.AddCommand("test-hold-speed", [](tr::LineReader& in) -> std::unique_ptr<tr::ScriptCommand> {
    return std::make_unique<HoldSpeedCommand>(in.Number("a speed"));
  });
  // A command name may be two words. `test-nudge 2 on ...` lacks the "by" and is reported as an
  // unknown command, not as a bad argument.
  registry.AddCommand("test-nudge by", [](tr::LineReader& in) -> std::unique_ptr<tr::ScriptCommand> {
    std::int64_t steps = in.Integer("a number of steps");
    if (!in.TakeWord("on")) in.Fail("on PATH");
    return std::make_unique<NudgeCommand>(in.Path(), steps);
  });
  registry.AddCondition("test-odd", [](tr::LineReader& in) -> std::unique_ptr<tr::ScriptCondition> {
    return std::make_unique<OddCondition>(in.Path());
  });
  registry.AddTraceKind("test-beat");
  // Runs for each new session and gives it its own hook. The hook holds the session by reference,
  // so it must not be called once that session is gone.
  registry.AddSessionStart([](tr::ScriptSession& session) {
    session.AddFrameHook([&session] {
      const HeldSpeed& held = session.State<HeldSpeed>();
      // The instance is null until a scene with a target is loaded, and in a scene without one.
      if (held.on && ScriptTarget::instance) ScriptTarget::instance->speed = held.value;
    });
  });
  return true;
}();

TEST_F(ScriptFixture, AddedCommandsAndConditionsRunLikeTheLanguagesOwn) {
  // The speed is still 0 right after the command, 12 after one frame, and 12 again one frame after
  // being set to 3. The second `start Lab` builds a new target, yet the held value reaches it too,
  // since it belongs to the session and not to the scene.
  ASSERT_EQ(Run("start\ntest-hold-speed 12\nexpect ScriptTarget.speed == 0\nframes 1\n"
                "expect ScriptTarget.speed == 12\nset ScriptTarget.speed 3\nframes 1\nexpect ScriptTarget.speed == 12\n"
                "start Lab\nframes 1\nexpect ScriptTarget.speed == 12\n"   // held across scene loads
                "test-nudge by 3 on ScriptTarget.number\nexpect ScriptTarget.number == 3\nexpect test-odd ScriptTarget.number\n"
                "wait until test-odd ScriptTarget.ticks within 0.1\n"),
            0)
      << errors;
  EXPECT_EQ(Run("start\nexpect test-odd ScriptTarget.number\ntest-nudge by 2 on ScriptTarget.nope\n"), 2);
  EXPECT_NE(errors.find("lab.tscript:3: expected a field of ScriptTarget"), std::string::npos) << errors;
  EXPECT_EQ(Run("start\ntest-nudge 2 on ScriptTarget.number\n"), 2);
  EXPECT_NE(errors.find("lab.tscript:2: expected a command ("), std::string::npos) << errors;
}

TEST(ScriptRegistry, NeverReplacesARegisteredCommandOrCondition) {
  tr::ScriptRegistry& registry = tr::ScriptRegistry::Get();
  // Returns null, so had it replaced a real parser, later scripts using that word could not get
  // their command.
  auto parser = [](tr::LineReader&) -> std::unique_ptr<tr::ScriptCommand> { return nullptr; };
  EXPECT_FALSE(registry.AddCommand("start", parser));
  EXPECT_FALSE(registry.AddCommand("test-hold-speed", parser));
  EXPECT_FALSE(registry.AddCondition("scene", [](tr::LineReader&) -> std::unique_ptr<tr::ScriptCondition> {
    return nullptr;
  }));
  EXPECT_TRUE(registry.IsTraceKind("test-beat"));
  EXPECT_TRUE(registry.IsTraceKind("sound"));
  EXPECT_FALSE(registry.IsTraceKind("test-unheard"));
}

}  // namespace
}  // namespace scripttest
