#pragma once
// The scripted-session language is open: every command and every checkable
// condition is a small class registered by name, so a subsystem adds its own
// lines from its own files without touching the parser. To add a command:
//
//   // platform/vehicle/VehicleScriptCommands.cpp
//   #include "platform/script/LineReader.h"
//   #include "platform/script/ScriptCommand.h"
//   #include "platform/script/ScriptSession.h"
//
//   namespace {
//   class InputCommand : public tr::ScriptCommand {
//    public:
//     std::string axis;
//     double value = 0;
//     void Run(tr::ScriptSession& session) const override {
//       session.State<HeldInput>().Set(axis, value);  // per session, kept across scene loads
//     }
//   };
//
//   std::unique_ptr<tr::ScriptCommand> ParseInput(tr::LineReader& in) {
//     auto command = std::make_unique<InputCommand>();
//     command->axis = in.Word("throttle, brake, steer or handbrake");
//     command->value = in.Number("the input value");
//     return command;  // the parser checks that nothing else follows
//   }
//
//   [[maybe_unused]] const bool registered = [] {
//     tr::ScriptRegistry& registry = tr::ScriptRegistry::Get();
//     registry.AddCommand("input", &ParseInput);
//     registry.AddCommand("break chain-link", &ParseBreakChainLink);
//     registry.AddTraceKind("joint-break");
//     registry.AddSessionStart([](tr::ScriptSession& session) {
//       session.AddFrameHook([&session] { session.State<HeldInput>().Feed(); });
//     });
//     return true;
//   }();
//   }  // namespace
//
// A command is found by its first word, or by its first two words when those
// are registered together ("break chain-link"). Its parser reads the rest of
// the line through LineReader, which throws ScriptError (an unusable script).
// Validate checks names against the registered classes and scenes before the
// first frame (ScriptValidator, also throwing ScriptError). Run acts between
// frames and throws CheckFailure for anything the running game decides.
// A command that holds a setting keeps it in ScriptSession::State<T>(); what
// feeds the game from it every frame is installed once per session through
// AddSessionStart and ScriptSession::AddFrameHook. A new condition for
// `expect` and `wait until` (`expect config KEY VALUE`) is added the same way
// with AddCondition and its first word. Registration happens in static
// initialisers, which the whole-archive link of the engine libraries keeps.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tr {

class LineReader;
class ScriptSession;
class ScriptValidator;

class ScriptCommand {
 public:
  virtual ~ScriptCommand() = default;
  virtual void Validate(const ScriptValidator& /*validator*/) const {}
  virtual void Run(ScriptSession& session) const = 0;

  int line = 0;  // set by the parser
};

struct ConditionResult {
  ConditionResult(bool conditionHeld, std::string foundText) : held(conditionHeld), found(std::move(foundText)) {}
  bool held;
  std::string found;  // what was there instead, for the failure message
};

// Something `expect` checks once and `wait until` checks after every frame.
class ScriptCondition {
 public:
  virtual ~ScriptCondition() = default;
  virtual void Validate(const ScriptValidator& /*validator*/) const {}
  // What holding means, as it follows "expected " in a message.
  virtual std::string Describe() const = 0;
  // May throw CheckFailure when it cannot be told (no live instance, a null reference).
  virtual ConditionResult Evaluate(ScriptSession& session) const = 0;
  // Whether it holds now, without saying what was found: what `wait until`
  // asks every frame. May throw like Evaluate.
  virtual bool Holds(ScriptSession& session) const { return Evaluate(session).held; }
};

using CommandParser = std::function<std::unique_ptr<ScriptCommand>(LineReader&)>;
using ConditionParser = std::function<std::unique_ptr<ScriptCondition>(LineReader&)>;

class ScriptRegistry {
 public:
  static ScriptRegistry& Get();

  // False (and a log line) when the words are taken: a command is never silently replaced.
  bool AddCommand(std::string words, CommandParser parser);
  bool AddCondition(std::string word, ConditionParser parser);
  // A trace kind some part of the engine emits; `expect event` warns about others.
  bool AddTraceKind(std::string kind);
  // Runs as every session begins, after its script proved usable and before its first line.
  void AddSessionStart(std::function<void(ScriptSession&)> hook) { sessionStarts_.push_back(std::move(hook)); }
  const std::vector<std::function<void(ScriptSession&)>>& SessionStarts() const { return sessionStarts_; }

  // Reads the command words off the line and returns their parser; throws ScriptError for an unknown command.
  const CommandParser& TakeCommand(LineReader& reader) const;
  // The parser of the condition named by the next word (taking it), or null when the line goes on with a path.
  const ConditionParser* TakeCondition(LineReader& reader) const;
  bool IsTraceKind(std::string_view kind) const { return traceKinds_.count(kind) > 0; }
  std::string DescribeCommands() const;

 private:
  ScriptRegistry();
  std::map<std::string, CommandParser, std::less<>> commands_;
  std::map<std::string, ConditionParser, std::less<>> conditions_;
  std::set<std::string, std::less<>> traceKinds_;
  std::vector<std::function<void(ScriptSession&)>> sessionStarts_;
};

}  // namespace tr
