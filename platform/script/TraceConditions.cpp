// scene NAME, store KEY VALUE, and the trace since the last mark: event,
// no-event and events KIND [ARGS...] (an event matches when its kind matches
// and its arguments begin with ARGS).
#include <algorithm>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/script/BuiltinCommands.h"
#include "platform/script/LineReader.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/ScriptValidator.h"
#include "platform/store/KeyValueStore.h"

namespace tr {

namespace {

// The conditions in these classes return a result that pairs the verdict with what was actually
// found, so a failure can show both the expectation from Describe and the real state.
class SceneCondition : public ScriptCondition {
 public:
  explicit SceneCondition(std::string sceneName) : scene(std::move(sceneName)) {}
  void Validate(const ScriptValidator& v) const override { v.Scene(scene); }
  std::string Describe() const override { return "scene " + scene; }
  ConditionResult Evaluate(ScriptSession& session) const override {
    const std::string& active = session.engine().scenes().ActiveSceneName();
    // An empty name means no scene is active, and is worded so that the message does not end in a
    // blank.
    return ConditionResult(active == scene, active.empty() ? "no scene" : "scene " + active);
  }
  std::string scene;
};

// Names the type along with the value, since the integer 5 and the text "5" are different entries
// and would otherwise look alike in a failure.
std::string StoredText(const KeyValueStore::Value& stored) {
  if (const int* number = std::get_if<int>(&stored)) return "integer " + std::to_string(*number);
  return "text " + Value(std::get<std::string>(stored)).ToString();
}

class StoreCondition : public ScriptCondition {
 public:
  StoreCondition(std::string storeKey, Value storeValue) : key(std::move(storeKey)), value(std::move(storeValue)) {}
  std::string Describe() const override {
    return "store " + key + " to hold " + (value.Is<std::string>() ? "text " : "integer ") + value.ToString();
  }
  ConditionResult Evaluate(ScriptSession&) const override {
    for (const auto& [entryKey, stored] : Store().Entries()) {
      if (entryKey != key) continue;
      // The type has to match as well as the value: a stored text "5" does not satisfy an expected
      // integer 5. The stored int is widened to 64 bits for the comparison, so nothing is cut off.
      bool held = value.Is<std::string>() ? std::holds_alternative<std::string>(stored) &&
                                                std::get<std::string>(stored) == value.As<std::string>()
                                          : std::holds_alternative<int>(stored) &&
                                                std::get<int>(stored) == value.As<std::int64_t>();
      // The first entry with the key decides, whether it matches or not; the line after the loop
      // is reached only when the key is absent.
      return ConditionResult(held, StoredText(stored));
    }
    return ConditionResult(false, "no such key");
  }
  std::string key;
  Value value;
};

std::unique_ptr<ScriptCondition> ParseStore(LineReader& in) {
  std::string key = in.Name("a store key");
  // The value's own form decides the type expected, so unlike the store command this takes no int
  // or str word.
  Value value = in.ReadValue(true);
  // The store holds 32-bit integers: a whole number past that range could never be held.
  if (value.Is<double>() && IsWholeNumber(value, std::numeric_limits<int>::max())) {
    // A whole number that was read as a double, such as 5.0, becomes the integer 5 and can then
    // equal a stored int. One with a fraction, such as 3.5, stays a double and is refused below.
    value = Value(static_cast<std::int64_t>(value.As<double>()));
  }
  bool storable = value.Is<std::string>() ||
                  (value.Is<std::int64_t>() && value.As<std::int64_t>() >= std::numeric_limits<int>::min() &&
                   value.As<std::int64_t>() <= std::numeric_limits<int>::max());
  if (!storable) {
    throw ScriptError("expected a whole number or a \"text\" (the store holds 32-bit integers and texts only), found " +
                      value.KindName() + " " + value.ToString());
  }
  return std::make_unique<StoreCondition>(std::move(key), std::move(value));
}

// One class serves three conditions: Some wants at least one matching event, None wants none, and
// Count compares the number of matches with a given one.
enum class EventMode { Some, None, Count };

class EventCondition : public ScriptCondition {
 public:
  EventMode mode = EventMode::Some;
  std::string kind;
  ValueList args;
  // The operator and the count are read from the script only in Count mode; the other modes leave
  // these defaults unused.
  CompareOp op = CompareOp::Equal;
  std::int64_t count = 0;

  // Checks the kind while the script is validated, because a misspelt kind would make no-event
  // pass for the wrong reason.
  void Validate(const ScriptValidator& v) const override { v.TraceKind(kind); }
  std::string Describe() const override {
    std::string what = kind;
    // Appended piece by piece: GCC 12 at -O3 flags `" " + text` with a false -Wrestrict.
    for (const Value& arg : args) {
      what += ' ';
      what += arg.ToString();
    }
    switch (mode) {
      case EventMode::Some: return "an event " + what + " since the last mark";
      case EventMode::None: return "no event " + what + " since the last mark";
      case EventMode::Count: break;
    }
    return "events " + what + " " + std::string(OpText(op)) + " " + std::to_string(count) + " since the last mark";
  }
  ConditionResult Evaluate(ScriptSession& session) const override {
    std::vector<const TraceEvent*> matching;
    for (const TraceEvent& event : session.EventsSinceMark()) {
      // Numbers among the arguments are compared with a tolerance. With no arguments given, the
      // kind alone decides.
      if (event.kind == kind && ArgsBeginWith(event.args, args, kDefaultTolerance)) matching.push_back(&event);
    }
    auto n = static_cast<std::int64_t>(matching.size());
    switch (mode) {
      // On success the first match is the evidence; on failure there is none to show, so Seen
      // lists events of the same kind whose arguments differed.
      case EventMode::Some: return ConditionResult(n > 0, n > 0 ? Trace::ToJson(*matching.front()) : Seen(session));
      // Here a match is the failure, so the first offending event is what gets reported.
      case EventMode::None: return ConditionResult(n == 0, n > 0 ? Trace::ToJson(*matching.front()) : "none");
      case EventMode::Count: break;
    }
    // Tolerance 0, since a count is exact: 2 events must not pass for 3.
    return ConditionResult(Compare(Value(n), op, Value(count), 0), std::to_string(n));
  }

  // The events of this kind that did come, so a failure shows how close it was.
  std::string Seen(ScriptSession& session) const {
    std::string out;
    int shown = 0;
    for (const TraceEvent& event : session.EventsSinceMark()) {
      if (event.kind != kind) continue;
      // Stops at the fourth event of the kind: with five of them, the first three are listed and "
      // ..." stands for the rest.
      if (shown++ == 3) return out + " ...";
      if (!out.empty()) out += ' ';
      out += Trace::ToJson(event);
    }
    return out.empty() ? "no " + kind + " event" : out;
  }
};

// Reads the kind, then arguments up to the end of the line, an operator or the word within. In
// `events KIND 1 2 == 3`, the arguments are 1 and 2, and the operator and the 3 are read
// afterwards as the comparison.
std::unique_ptr<ScriptCondition> ParseEvents(LineReader& in, EventMode mode) {
  auto condition = std::make_unique<EventCondition>();
  condition->mode = mode;
  condition->kind = in.Name("an event kind");
  // `within` ends the arguments of a `wait until`; quote it to match the text.
  while (!in.AtEnd() && !in.AtOp() && in.PeekWord() != "within") condition->args.push_back(in.ReadValue(true));
  if (mode == EventMode::Count) {
    // The operator is required in this mode, as it marks where the arguments end and the expected
    // count begins.
    condition->op = in.Op();
    condition->count = in.Integer("a number of events");
  }
  return condition;
}

}  // namespace

void AddTraceConditions(ScriptRegistry& registry) {
  // The return type is spelled out because the lambda would otherwise return a pointer to
  // SceneCondition instead of the base type that the other parsers return.
  registry.AddCondition("scene", [](LineReader& in) -> std::unique_ptr<ScriptCondition> {
    return std::make_unique<SceneCondition>(in.Name("a scene name"));
  });
  registry.AddCondition("store", &ParseStore);
  // These three words share one parser and differ only in the mode bound here.
  registry.AddCondition("event", [](LineReader& in) { return ParseEvents(in, EventMode::Some); });
  registry.AddCondition("no-event", [](LineReader& in) { return ParseEvents(in, EventMode::None); });
  registry.AddCondition("events", [](LineReader& in) { return ParseEvents(in, EventMode::Count); });
}

}  // namespace tr
