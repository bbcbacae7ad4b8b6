/*
 * Checks and converts loosely typed values against a field's reflected type, and finds classes,
 * fields and operations by name. CoerceValue is the entry for conversion: it switches on the
 * field's kind, hands enumerations, components and lists to helpers, and is called again for each
 * list item. A refusal returns false with a message in error and leaves out as it was, so out has
 * meaning only after true. ClassInfo lookups climb from a class through its bases, and the
 * registry maps class names to the ClassInfo pointers that registration adds.
 */
#include "platform/core/Reflect.h"

#include <cmath>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace tr {

// Scans in listed order, so when two names share a number the first one wins. The pointer refers
// into values and holds only while that list is unchanged.
const std::string* EnumInfo::NameOf(int value) const {
  for (const auto& [valueName, number] : values) {
    if (number == value) return &valueName;
  }
  return nullptr;
}

// The match is exact, case included. On failure out keeps its old value.
bool EnumInfo::ValueOf(std::string_view valueName, int& out) const {
  for (const auto& [candidate, number] : values) {
    if (candidate == valueName) {
      out = number;
      return true;
    }
  }
  return false;
}

// The values none 0 and palyerWin 1 give "none = 0, palyerWin = 1".
std::string EnumInfo::Describe() const {
  std::string out;
  for (const auto& [valueName, number] : values) {
    if (!out.empty()) out += ", ";
    out += valueName + " = " + std::to_string(number);
  }
  return out;
}

// Lists recurse through element, so a list of floats without a limit reads "list of number".
// enumInfo, componentClass and element must be set for the kinds that use them.
std::string FieldType::Describe() const {
  switch (kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "integer";
    case FieldKind::Float: return limit > 0 ? "number within ±" + FormatNumber(limit) : "number";
    case FieldKind::String: return "text";
    case FieldKind::Enum: return "enumeration " + enumInfo->name + " (" + enumInfo->Describe() + ")";
    case FieldKind::Vec3: return limit > 0 ? "vector with parts within ±" + FormatNumber(limit) : "vector";
    case FieldKind::Color: return "colour";
    case FieldKind::Object: return "object reference";
    case FieldKind::Component: return "reference to " + componentClass()->name;
    case FieldKind::Asset: return "asset reference";
    case FieldKind::List: return "list of " + element->Describe();
  }
  // Reached only when kind holds a number outside FieldKind.
  return "unknown";
}

namespace {

// The result is false every time, so a caller can report and refuse in one return statement.
bool Fail(std::string& error, const FieldType& type, const Value& in) {
  error = "expected " + type.Describe() + ", found " + in.KindName() + " " + in.ToString();
  return false;
}

// Within the field's limit when it has one (and so finite). Fields without
// one leave non-finite values to their setters' own guards.
bool InLimit(const FieldType& type, double value) {
  // With a limit of 50, -50 passes and 50.1 does not. NaN fails isfinite, and a limit of 0 lets
  // every value through at the first test.
  return type.limit <= 0 || (std::isfinite(value) && std::fabs(value) <= type.limit);
}

// Takes a value name or a whole number and yields the number either way, so the field's setter has
// no names to deal with.
bool CoerceEnum(const FieldType& type, const Value& in, Value& out, std::string& error) {
  int number = 0;
  if (in.Is<std::string>()) {
    if (!type.enumInfo->ValueOf(in.As<std::string>(), number)) return Fail(error, type, in);
  } else if (IsWholeNumber(in, 2147483647.0)) {
    // 2147483647 is the largest int; the cast needs a number within that range.
    number = static_cast<int>(in.AsNumber());
    // A number no value has would leave the game in a state it has no name for.
    if (!type.enumInfo->NameOf(number)) return Fail(error, type, in);
  } else {
    return Fail(error, type, in);
  }
  out = Value(number);
  return true;
}

// Accepts a component, an object carrying the wanted component, or null, which clears the
// reference.
bool CoerceComponent(const FieldType& type, const Value& in, Value& out, std::string& error) {
  Component* component = nullptr;
  if (in.Is<Component*>()) {
    component = in.As<Component*>();
  } else if (in.Is<Object*>() && in.As<Object*>()) {
    component = in.As<Object*>()->GetComponent(*type.componentClass());
    if (!component) {
      error = "object \"" + in.As<Object*>()->name + "\" has no " + type.componentClass()->name;
      return false;
    }
  } else if (!in.IsNull()) {
    return Fail(error, type, in);
  }
  // A component given directly may be of another class. IsA climbs the bases, so one of a derived
  // class passes.
  if (component && !component->Class().IsA(*type.componentClass())) return Fail(error, type, in);
  out = Value(component);
  return true;
}

// Builds the result aside, so one bad item refuses the whole list. The message is then about that
// item: a text among integers reports "expected integer", not "expected list of integer".
bool CoerceList(const FieldType& type, const Value& in, Value& out, std::string& error) {
  if (!in.Is<ValueList>()) return Fail(error, type, in);
  ValueList converted;
  for (const Value& item : in.As<ValueList>()) {
    Value element;
    if (!CoerceValue(*type.element, item, element, error)) return false;
    converted.push_back(std::move(element));
  }
  out = Value(std::move(converted));
  return true;
}

}  // namespace

bool CoerceValue(const FieldType& type, const Value& in, Value& out, std::string& error) {
  switch (type.kind) {
    case FieldKind::Bool:
      if (!in.Is<bool>()) return Fail(error, type, in);
      out = in;
      return true;
    case FieldKind::Int:
      // Passed on as it is: a double holds every integer exactly only up to 2^53, so a detour
      // through AsNumber could change a larger one.
      if (in.Is<std::int64_t>()) {
        out = in;
        return true;
      }
      // 9.0e18 lies just below 2^63 (about 9.22e18), the end of the range the cast to int64 can
      // take.
      if (!IsWholeNumber(in, 9.0e18)) return Fail(error, type, in);
      out = Value(static_cast<std::int64_t>(in.AsNumber()));
      return true;
    case FieldKind::Float:
      if (!in.IsNumber()) return Fail(error, type, in);
      if (!InLimit(type, in.AsNumber())) return Fail(error, type, in);
      out = Value(in.AsNumber());
      return true;
    case FieldKind::String:
      if (!in.Is<std::string>()) return Fail(error, type, in);
      out = in;
      return true;
    case FieldKind::Enum: return CoerceEnum(type, in, out, error);
    case FieldKind::Vec3:
      if (!in.Is<Vec3>()) return Fail(error, type, in);
      // Each part is tested, not the length: with a limit of 10, (10, 10, 10) passes although it
      // is about 17.3 long.
      if (!InLimit(type, in.As<Vec3>().x) || !InLimit(type, in.As<Vec3>().y) || !InLimit(type, in.As<Vec3>().z))
        return Fail(error, type, in);
      out = in;
      return true;
    case FieldKind::Color:
      if (!in.Is<Color>()) return Fail(error, type, in);
      out = in;
      return true;
    case FieldKind::Object:
      // A component stands for the object it belongs to.
      if (in.Is<Component*>() && in.As<Component*>()) {
        out = Value(&in.As<Component*>()->gameObject());
        return true;
      }
      if (!in.Is<Object*>() && !in.IsNull()) return Fail(error, type, in);
      // Plain null becomes a typed null pointer, the form ValueTraits asks the Value for.
      out = in.Is<Object*>() ? in : Value(static_cast<Object*>(nullptr));
      return true;
    case FieldKind::Component: return CoerceComponent(type, in, out, error);
    case FieldKind::Asset:
      if (in.Is<std::string>()) {
        // Only the name is checked here, not the asset's class. ValueTraits casts to the member's
        // class and stores null when that does not fit.
        const Asset* asset = AssetLibrary::Get().Find(in.As<std::string>());
        if (!asset) {
          error = "no asset named \"" + in.As<std::string>() + "\"";
          return false;
        }
        out = Value(asset);
        return true;
      }
      if (!in.Is<const Asset*>() && !in.IsNull()) return Fail(error, type, in);
      out = in.Is<const Asset*>() ? in : Value(static_cast<const Asset*>(nullptr));
      return true;
    case FieldKind::List: return CoerceList(type, in, out, error);
  }
  return Fail(error, type, in);
}

// The nearest class wins, so a field of a derived class hides a base field of the same name. The
// pointer refers into the fields vector, so adding fields later could invalidate it.
const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
  for (const ClassInfo* info = this; info; info = info->Base()) {
    for (const FieldInfo& field : info->fields) {
      if (field.name == fieldName) return &field;
    }
  }
  return nullptr;
}

const OpInfo* ClassInfo::FindOp(std::string_view opName) const {
  for (const ClassInfo* info = this; info; info = info->Base()) {
    for (const OpInfo& op : info->ops) {
      if (op.name == opName) return &op;
    }
  }
  return nullptr;
}

// Compares addresses, not names, which works because StaticClass hands out the same ClassInfo on
// each call. A class counts as its own kind.
bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* info = this; info; info = info->Base()) {
    if (info == &other) return true;
  }
  return false;
}

// Own fields come first, then those of each base; a name hidden by a derived class appears twice.
std::string ClassInfo::DescribeFields() const {
  std::string out;
  for (const ClassInfo* info = this; info; info = info->Base()) {
    for (const FieldInfo& field : info->fields) out += (out.empty() ? "" : ", ") + field.name;
  }
  return out.empty() ? "(no fields)" : out;
}

std::string ClassInfo::DescribeOps() const {
  std::string out;
  for (const ClassInfo* info = this; info; info = info->Base()) {
    for (const OpInfo& op : info->ops) out += (out.empty() ? "" : ", ") + op.name;
  }
  return out.empty() ? "(no operations)" : out;
}

void LogConstantWrite(const std::string& name) {
  Log::Error("\"" + name + "\" is a constant and cannot be written");
}

// Created on first use, because classes register during static initialisation, where the order
// between .cpp files is not fixed.
ClassRegistry& ClassRegistry::Get() {
  static ClassRegistry registry;
  return registry;
}

// Keeps the pointer without copying what it points to. emplace leaves an existing entry alone, so
// Find does not reach a later class of the same name, though its own StaticClass still returns its
// info.
void ClassRegistry::Add(ClassInfo* info) {
  auto [it, added] = classes_.emplace(info->name, info);
  if (!added) Log::Error("two classes registered as " + info->name + "; the first one stays");
}

// The map's std::less<> allows the search by string_view without building a std::string.
const ClassInfo* ClassRegistry::Find(std::string_view className) const {
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : it->second;
}

// Names come out sorted, whatever order the classes registered in.
std::string ClassRegistry::DescribeClasses() const {
  std::string out;
  for (const auto& [className, info] : classes_) out += (out.empty() ? "" : ", ") + className;
  return out;
}

}  // namespace tr
