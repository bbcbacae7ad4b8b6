/*
 * Checks the names and values in a script against the registered classes, built-in properties and
 * build list, with no live objects needed. Path finds the first step on the named class and passes
 * the type through StepType for each later step. The optional type it returns is what Fits takes:
 * nullopt means only the running game can tell, and further checks are skipped. The scene manager
 * is held by reference and must outlive the validator.
 */
#include "platform/script/ScriptValidator.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/script/BuiltinProperties.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"

namespace tr {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// " (a, b)" from a listing that may already say "(none ...)".
std::string Listing(const std::string& names) { return names.rfind('(', 0) == 0 ? " " + names : " (" + names + ")"; }

// `index` is the refused step, and Prefix(index) prints what comes before it. For
// `LevelData.checkpoints.foo` with index 1, the message says "after LevelData.checkpoints, found
// "foo"". Being noreturn, it lets the cases in StepType end without a return.
[[noreturn]] void NoSuchStep(const ScriptPath& path, size_t index, const std::string& what) {
  const PathStep& step = path.steps[index];
  std::string found = step.IsIndex() ? "[" + std::to_string(step.index) + "]" : Quoted(step.name);
  throw ScriptError("expected " + what + " after " + path.Prefix(index) + ", found " + found);
}

// The type after step `index`, given the known type before it; nullopt once it depends on the game.
std::optional<FieldType> StepType(const FieldType& from, const ScriptPath& path, size_t index) {
  const PathStep& step = path.steps[index];
  switch (from.kind) {
    case FieldKind::Vec3:
      // An index step has an empty name, so `[0]` on a vector fails these tests and is refused
      // like a wrong name. The same holds for a colour.
      if (step.name == "x" || step.name == "y" || step.name == "z") return FieldType::Of(FieldKind::Float);
      NoSuchStep(path, index, "x, y or z of the vector");
    case FieldKind::Color:
      if (step.name == "r" || step.name == "g" || step.name == "b" || step.name == "a") {
        return FieldType::Of(FieldKind::Float);
      }
      NoSuchStep(path, index, "r, g, b or a of the colour");
    case FieldKind::List:
      // A list type must carry its element type, which is read here without a null check. The
      // index itself is not checked against a length, since that exists only in the running game.
      if (step.IsIndex()) return *from.element;
      if (step.name == "count") return FieldType::Of(FieldKind::Int);
      NoSuchStep(path, index, "count or [index] of the list");
    case FieldKind::Object:
      if (!step.IsIndex() && IsBuiltinProperty(step.name)) return BuiltinPropertyType(step.name);
      NoSuchStep(path, index, "a property of the object (" + DescribeBuiltinProperties() + ")");
    case FieldKind::Component: {
      if (step.IsIndex()) NoSuchStep(path, index, "a field or property of the component");
      const ClassInfo* type = from.componentClass();
      // The class's own field wins over a built-in property of the same name, the same order Path
      // uses for the first step.
      if (const FieldInfo* field = type->FindField(step.name)) return field->type;
      if (IsBuiltinProperty(step.name)) return BuiltinPropertyType(step.name);
      return std::nullopt;  // the referenced component may be of a derived class
    }
    default:
      // Other kinds, such as the Float a vector's x gives, have nothing to step into, so the path
      // has to stop there.
      NoSuchStep(path, index, "the end of the path (" + path.Prefix(index) + " is " + from.Describe() + ")");
  }
}

}  // namespace

const ClassInfo& ScriptValidator::Class(std::string_view name) const {
  const ClassInfo* type = ClassRegistry::Get().Find(name);
  if (!type) {
    throw ScriptError("expected a registered class (" + ClassRegistry::Get().DescribeClasses() + "), found " +
                      Quoted(name));
  }
  return *type;
}

std::optional<FieldType> ScriptValidator::Path(const ScriptPath& path) const {
  const ClassInfo& type = Class(path.className);
  // A class alone has no value type, so Fits accepts whatever is paired with it.
  if (path.steps.empty()) return std::nullopt;
  const PathStep& first = path.steps.front();
  std::optional<FieldType> known;
  // The first step is stricter than later ones: a name that is neither a field nor a built-in
  // property is an error here, while StepType lets one through on a component reference.
  if (const FieldInfo* field = first.IsIndex() ? nullptr : type.FindField(first.name)) {
    known = field->type;
  } else if (!first.IsIndex() && IsBuiltinProperty(first.name)) {
    known = BuiltinPropertyType(first.name);
  } else {
    NoSuchStep(path, 0, "a field of " + type.name + Listing(type.DescribeFields()) + " or a built-in property (" +
                            DescribeBuiltinProperties() + ")");
  }
  // With a field `points` that is a list of Vec3, `LevelData.points[2].x` goes from List to Vec3
  // to Float. The walk stops at the first nullopt, leaving the steps after it unchecked.
  for (size_t i = 1; i < path.steps.size() && known; ++i) known = StepType(*known, path, i);
  return known;
}

const OpInfo& ScriptValidator::Operation(const ScriptPath& path) const {
  // The class is looked up first, so an unknown class is reported before a path of the wrong
  // shape.
  const ClassInfo& type = Class(path.className);
  if (path.steps.size() != 1 || path.steps.front().IsIndex()) {
    throw ScriptError("expected CLASS.OPERATION, found " + Quoted(path.ToString()));
  }
  const OpInfo* op = type.FindOp(path.steps.front().name);
  if (!op) {
    throw ScriptError("expected an operation of " + type.name + Listing(type.DescribeOps()) + ", found " +
                      Quoted(path.steps.front().name));
  }
  return *op;
}

const FieldInfo& ScriptValidator::InstanceField(const ScriptPath& path) const {
  const ClassInfo& type = Class(path.className);
  if (path.steps.size() != 1 || path.steps.front().IsIndex()) {
    throw ScriptError("expected CLASS.FIELD, found " + Quoted(path.ToString()));
  }
  const FieldInfo* field = type.FindField(path.steps.front().name);
  // NoSuchStep throws, so `field` is not null below this line.
  if (!field) NoSuchStep(path, 0, "a field of " + type.name + Listing(type.DescribeFields()));
  if (field->isStatic) {
    throw ScriptError("expected a field of each " + type.name + " component, found class-wide " +
                      Quoted(path.ToString()) + " (write it with set)");
  }
  return *field;
}

void ScriptValidator::Scene(std::string_view name) const {
  // A negative index means the scene is not in the build list.
  if (scenes_.IndexOf(name) >= 0) return;
  std::string names;
  for (const SceneEntry& entry : scenes_.BuildList()) names += (names.empty() ? "" : ", ") + entry.name;
  throw ScriptError("expected a scene of the build list (" + (names.empty() ? "empty" : names) + "), found " +
                    Quoted(name));
}

void ScriptValidator::Fits(const ScriptPath& path, const std::optional<FieldType>& type, const Value& value) const {
  // An unknown type accepts any value here; whether it fits is left to the running game.
  if (!type) return;
  Value coerced;
  std::string error;
  // Only whether the conversion works matters: the converted value and its error text are dropped,
  // and the message names the path and the value as given.
  if (!CoerceValue(*type, value, coerced, error)) {
    throw ScriptError("expected " + type->Describe() + " for " + path.ToString() + ", found " + value.KindName() +
                      " " + value.ToString());
  }
}

void ScriptValidator::TraceKind(std::string_view kind) const {
  // Only a warning, because a subsystem may emit a kind it did not declare through AddTraceKind.
  if (!ScriptRegistry::Get().IsTraceKind(kind)) {
    Log::Warn("script checks trace events of kind \"" + std::string(kind) + "\", which nothing is known to emit");
  }
}

}  // namespace tr
