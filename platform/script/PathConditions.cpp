// PATH OP VALUE [~ TOL], PATH matches "REGEX", PATH active, PATH inactive.
#include <optional>

#include "platform/core/Object.h"
#include "platform/script/FieldRead.h"
#include "platform/script/LineReader.h"
#include "platform/script/PathResolver.h"
#include "platform/script/ScriptConditions.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/ScriptValidator.h"
#include "platform/script/TextPattern.h"

namespace tr {

namespace {

// Evaluate resolves the whole path and also describes what it found, while Holds answers only yes
// or no and can take the cheaper field read. Both must use the same operator, converted value and
// tolerance, or a condition could hold in one and not in the other.
class CompareCondition : public ScriptCondition {
 public:
  ScriptPath path;
  CompareOp op = CompareOp::Equal;
  Value value;
  double tolerance = kDefaultTolerance;
  // Must stay declared after path, from which it is initialised. The path is still empty at that
  // moment, because ParsePathCondition assigns it once the condition has been built.
  FieldRead read{path};                      // the per-frame shortcut for CLASS.FIELD
  // Filled by the first Holds that takes the shortcut and reused from then on; mutable because
  // Holds is const.
  mutable std::optional<Value> inFieldTerms;  // `value` as the field's type reads it

  void Validate(const ScriptValidator& v) const override {
    std::optional<FieldType> type = v.Path(path);
    // Only a text compared with an enumeration is checked here, so a misspelt value name is
    // reported before the script runs. A number against an enumeration passes, as does a path
    // whose type the validator can't tell.
    if (type && type->kind == FieldKind::Enum && value.Is<std::string>()) {
      int number = 0;
      if (!type->enumInfo->ValueOf(value.As<std::string>(), number)) {
        throw ScriptError("expected a value of " + type->Describe() + " for " + path.ToString() + ", found " +
                          value.ToString());
      }
    }
  }
  std::string Describe() const override {
    std::string text = path.ToString() + " " + std::string(OpText(op)) + " " + value.ToString();
    if (tolerance != kDefaultTolerance) text += " ~ " + FormatNumber(tolerance);
    return text;
  }
  ConditionResult Evaluate(ScriptSession& session) const override {
    PathRef ref = ResolvePath(path, session.world());
    Value found = ref.Get();
    bool held = Compare(found, op, InTermsOf(value, ref.Type()), tolerance);
    return ConditionResult(held, DescribeFound(found, ref.Type()));
  }
  bool Holds(ScriptSession& session) const override {
    // Where the shortcut doesn't apply, the full evaluation decides and its description is
    // dropped.
    if (!read.Applies()) return Evaluate(session).held;
    Value found = read.Read(session.world());
    if (!inFieldTerms) inFieldTerms = InTermsOf(value, read.Type());
    return Compare(found, op, *inFieldTerms, tolerance);
  }
};

class MatchesCondition : public ScriptCondition {
 public:
  // The pattern is moved into source, so regex has to be built from source. That works because
  // source is declared before regex; swapping the two members would read a string not yet
  // constructed.
  MatchesCondition(ScriptPath target, std::string pattern)
      : path(std::move(target)), source(std::move(pattern)), regex(source) {}

  void Validate(const ScriptValidator& v) const override { v.Path(path); }
  std::string Describe() const override { return path.ToString() + " matches \"" + source + "\""; }
  ConditionResult Evaluate(ScriptSession& session) const override {
    Value found = ResolvePath(path, session.world()).Get();
    // A value that isn't a text makes the condition false instead of throwing, and its kind is put
    // in front so the report shows why.
    if (!found.Is<std::string>()) return ConditionResult(false, found.KindName() + " " + found.ToString());
    return ConditionResult(regex.MatchesWhole(found.As<std::string>()), found.ToString());
  }

  ScriptPath path;
  std::string source;
  TextPattern regex;
};

// A path that leads to no object, such as a null reference, throws from ResolveObject; it does not
// count as inactive.
class ActiveCondition : public ScriptCondition {
 public:
  ActiveCondition(ScriptPath target, bool wantActive) : path(std::move(target)), active(wantActive) {}
  void Validate(const ScriptValidator& v) const override { v.Path(path); }
  std::string Describe() const override { return path.ToString() + (active ? " active" : " inactive"); }
  ConditionResult Evaluate(ScriptSession& session) const override {
    bool now = ResolveObject(path, session.world()).activeInHierarchy();
    return ConditionResult(now == active, now ? "active" : "inactive");
  }
  ScriptPath path;
  bool active;
};

}  // namespace

std::unique_ptr<ScriptCondition> ParsePathCondition(LineReader& in) {
  ScriptPath path = in.Path();
  if (in.TakeWord("matches")) {
    return std::make_unique<MatchesCondition>(std::move(path), in.QuotedText("a \"regex\" in quotes"));
  }
  if (in.TakeWord("active")) return std::make_unique<ActiveCondition>(std::move(path), true);
  if (in.TakeWord("inactive")) return std::make_unique<ActiveCondition>(std::move(path), false);
  // Tested before Op() so that the message offers matches, active and inactive along with the
  // operators.
  if (!in.AtOp()) in.Fail("a comparison (==, !=, <, <=, >, >=), matches, active or inactive");
  auto condition = std::make_unique<CompareCondition>();
  condition->path = std::move(path);
  condition->op = in.Op();
  // Bare words are allowed, so in "X.state == Open" the right side is the text "Open". The
  // tolerance comes last on the line and has to be read after the value.
  condition->value = in.ReadValue(true);
  condition->tolerance = in.Tolerance();
  return condition;
}

// Registered conditions get the first try, and a null parser means the line is read as a path.
// Both read from the same cursor, so TakeCondition must leave it in place when it finds none.
std::unique_ptr<ScriptCondition> ParseCondition(LineReader& in) {
  if (const ConditionParser* parser = ScriptRegistry::Get().TakeCondition(in)) return (*parser)(in);
  return ParsePathCondition(in);
}

}  // namespace tr
