/*
 * Decides whether a value a script found matches the one it expected, and words both for failure
 * messages. ValuesEqual is the one test of equality: lists recurse into it element by element,
 * argument prefixes use it per argument, and Compare asks it first and derives the ordering
 * operators from its answer. Enumeration names must be turned into numbers by InTermsOf before
 * comparing, because a text and a number are unequal here.
 */
#include "platform/script/ValueMatch.h"

#include <cmath>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/script/ScriptError.h"

namespace tr {

std::string_view OpText(CompareOp op) {
  switch (op) {
    case CompareOp::Equal: return "==";
    case CompareOp::NotEqual: return "!=";
    case CompareOp::Less: return "<";
    case CompareOp::LessEqual: return "<=";
    case CompareOp::Greater: return ">";
    case CompareOp::GreaterEqual: return ">=";
  }
  return "?";
}

namespace {

bool IsPlainNumber(const Value& v) { return v.IsNumber(); }

bool Near(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }

// The name a reference goes by: its object's, or the asset's.
const std::string* ReferredName(const Value& v) {
  // A null reference has no name, so it falls through to nullptr and matches no text.
  if (v.Is<Object*>() && v.As<Object*>()) return &v.As<Object*>()->name;
  if (v.Is<Component*>() && v.As<Component*>()) return &v.As<Component*>()->gameObject().name;
  if (v.Is<const Asset*>() && v.As<const Asset*>()) return &v.As<const Asset*>()->name;
  return nullptr;
}

bool ListsEqual(const ValueList& a, const ValueList& b, double tolerance) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!ValuesEqual(a[i], b[i], tolerance)) return false;
  }
  return true;
}

}  // namespace

bool ValuesEqual(const Value& found, const Value& expected, double tolerance) {
  if (IsPlainNumber(found) && IsPlainNumber(expected)) {
    return Near(found.AsNumber(), expected.AsNumber(), tolerance);
  }
  if (found.Is<bool>() && expected.Is<bool>()) return found.As<bool>() == expected.As<bool>();
  if (found.Is<std::string>() && expected.Is<std::string>()) {
    return found.As<std::string>() == expected.As<std::string>();
  }
  if (found.Is<Vec3>() && expected.Is<Vec3>()) {
    Vec3 a = found.As<Vec3>(), b = expected.As<Vec3>();
    return Near(a.x, b.x, tolerance) && Near(a.y, b.y, tolerance) && Near(a.z, b.z, tolerance);
  }
  if (found.Is<Color>() && expected.Is<Color>()) {
    Color a = found.As<Color>(), b = expected.As<Color>();
    return Near(a.r, b.r, tolerance) && Near(a.g, b.g, tolerance) && Near(a.b, b.b, tolerance) &&
           Near(a.a, b.a, tolerance);
  }
  if (found.Is<ValueList>() && expected.Is<ValueList>()) {
    return ListsEqual(found.As<ValueList>(), expected.As<ValueList>(), tolerance);
  }
  // Only the expected side may be a name: a found reference matches an expected text, but a found
  // text never matches an expected reference.
  if (expected.Is<std::string>()) {
    const std::string* name = ReferredName(found);
    return name && *name == expected.As<std::string>();
  }
  // Kinds that don't pair up are unequal rather than an error, so != holds for them.
  return false;
}

bool Compare(const Value& found, CompareOp op, const Value& expected, double tolerance) {
  bool equal = ValuesEqual(found, expected, tolerance);
  // Equality is answered before the kinds are checked, so == and != accept any two values while
  // the ordering operators can throw below.
  if (op == CompareOp::Equal) return equal;
  if (op == CompareOp::NotEqual) return !equal;
  bool less = false;
  if (IsPlainNumber(found) && IsPlainNumber(expected)) {
    // With a tolerance of 0.0001, 0.99995 against 1 counts as equal, so < is false while <= and >=
    // are both true.
    less = !equal && found.AsNumber() < expected.AsNumber();
  } else if (found.Is<std::string>() && expected.Is<std::string>()) {
    // Texts order character by character, so "10" comes before "9".
    less = found.As<std::string>() < expected.As<std::string>();
  } else {
    throw CheckFailure("two numbers or two texts to order with " + std::string(OpText(op)),
                       found.KindName() + " " + found.ToString() + " and " + expected.KindName() + " " +
                           expected.ToString());
  }
  switch (op) {
    case CompareOp::Less: return less;
    case CompareOp::LessEqual: return less || equal;
    case CompareOp::Greater: return !less && !equal;
    case CompareOp::GreaterEqual: return !less;
    default: return false;
  }
}

// An empty prefix matches any arguments, and one longer than the arguments matches none.
bool ArgsBeginWith(const ValueList& args, const ValueList& prefix, double tolerance) {
  if (prefix.size() > args.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (!ValuesEqual(args[i], prefix[i], tolerance)) return false;
  }
  return true;
}

std::string DescribeFound(const Value& value, const FieldType* type) {
  std::string text = value.ToString();
  if (type && type->kind == FieldKind::Enum && value.IsNumber()) {
    // A number the enumeration has no name for is shown bare.
    if (const std::string* name = type->enumInfo->NameOf(static_cast<int>(value.AsNumber()))) {
      text += " (" + *name + ")";
    }
  }
  return text;
}

Value InTermsOf(const Value& expected, const FieldType* type) {
  // Anything but a text for an enumeration field passes through unchanged, numbers included.
  if (!type || type->kind != FieldKind::Enum || !expected.Is<std::string>()) return expected;
  int number = 0;
  if (!type->enumInfo->ValueOf(expected.As<std::string>(), number)) {
    throw CheckFailure("a value of " + type->Describe(), expected.ToString());
  }
  return Value(number);
}

}  // namespace tr
