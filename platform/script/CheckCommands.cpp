// expect CONDITION, wait until CONDITION within SECONDS, mark.
#include <cmath>

#include "platform/script/BuiltinCommands.h"
#include "platform/script/LineReader.h"
#include "platform/script/ScriptConditions.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"

namespace tr {

namespace {

class ExpectCommand : public ScriptCommand {
 public:
  explicit ExpectCommand(std::unique_ptr<ScriptCondition> check) : condition(std::move(check)) {}
  void Validate(const ScriptValidator& v) const override { condition->Validate(v); }
  void Run(ScriptSession& session) const override {
    ConditionResult result = condition->Evaluate(session);
    if (!result.held) throw CheckFailure(condition->Describe(), result.found);
    session.Pass(line);
  }
  std::unique_ptr<ScriptCondition> condition;
};

std::unique_ptr<ScriptCommand> ParseExpect(LineReader& in) { return std::make_unique<ExpectCommand>(ParseCondition(in)); }

class WaitUntilCommand : public ScriptCommand {
 public:
  WaitUntilCommand(std::unique_ptr<ScriptCondition> check, double limit)
      : condition(std::move(check)), seconds(limit) {}
  void Validate(const ScriptValidator& v) const override { condition->Validate(v); }
  void Run(ScriptSession& session) const override {
    // Until it holds, a condition that cannot be told yet (the instance is
    // still to be created) is simply not holding. What was found is only put
    // into words once, when the time ran out.
    bool held = session.RunFramesUntil(
        [&] {
          try {
            return condition->Holds(session);
          } catch (const CheckFailure&) {
            return false;
          }
        },
        WaitFrames(seconds));
    if (!held) throw CheckFailure(condition->Describe() + " within " + FormatNumber(seconds) + " s", Found(session));
    session.Pass(line);
  }
  std::string Found(ScriptSession& session) const {
    try {
      return condition->Evaluate(session).found;
    } catch (const CheckFailure& failure) {
      return failure.found + " (wanted " + failure.expected + ")";
    }
  }
  std::unique_ptr<ScriptCondition> condition;
  double seconds;
};

std::unique_ptr<ScriptCommand> ParseWaitUntil(LineReader& in) {
  std::unique_ptr<ScriptCondition> condition = ParseCondition(in);
  if (!in.TakeWord("within")) in.Fail("within SECONDS");
  double seconds = in.Number("seconds to wait at most");
  WaitFrames(seconds);  // refuses a time no wait can last
  return std::make_unique<WaitUntilCommand>(std::move(condition), seconds);
}

class MarkCommand : public ScriptCommand {
 public:
  void Run(ScriptSession& session) const override { session.Mark(); }
};

}  // namespace

void AddCheckCommands(ScriptRegistry& registry) {
  registry.AddCommand("expect", &ParseExpect);
  registry.AddCommand("wait until", &ParseWaitUntil);
  registry.AddCommand("mark", [](LineReader&) -> std::unique_ptr<ScriptCommand> { return std::make_unique<MarkCommand>(); });
}

}  // namespace tr
