/*
 * Converts a value that holds one of several types into numbers and text. ToString dispatches on
 * the type held: numbers end up in FormatNumber, vectors and colours pass their floats through
 * TupleText, and lists call ToString again for each element. Floats are shortened to their own
 * precision both when stored and when printed, so they read as they were written. The conversions
 * keep no shared state.
 */
#include "platform/core/Value.h"

#include <charconv>
#include <cmath>
#include <initializer_list>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tr {

// Widening 0.1f directly gives 0.10000000149011612. Writing the shortest text that identifies the
// float, "0.1", and reading that back as a double stores 0.1 instead. Infinity and NaN skip the
// detour and stay as widened.
Value::Value(float v) : data(double{v}) {
  if (!std::isfinite(v)) return;
  char buffer[64];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
  double shortest = 0;
  std::from_chars(buffer, written.ptr, shortest);
  data = shortest;
}

// A typed pointer that is null counts as null too, while false, zero, empty text and an empty list
// do not.
bool Value::IsNull() const {
  if (Is<std::monostate>()) return true;
  if (Is<Object*>()) return As<Object*>() == nullptr;
  if (Is<Component*>()) return As<Component*>() == nullptr;
  if (Is<const Asset*>()) return As<const Asset*>() == nullptr;
  return false;
}

// Anything that is not a number or a bool gives 0, so a caller that must tell text from zero has
// to check the type first. Integers beyond 2^53 may be rounded.
double Value::AsNumber() const {
  if (Is<std::int64_t>()) return static_cast<double>(As<std::int64_t>());
  if (Is<double>()) return As<double>();
  if (Is<bool>()) return As<bool>() ? 1.0 : 0.0;
  return 0.0;
}

bool IsWholeNumber(const Value& in, double limit) {
  // IsNumber comes first because AsNumber would turn text into 0, a whole number. NaN fails the
  // equality, and infinity passes it but fails any finite limit. The limit itself is allowed, on
  // both sides of zero.
  return in.IsNumber() && std::floor(in.AsNumber()) == in.AsNumber() && std::fabs(in.AsNumber()) <= limit;
}

std::string FormatNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero also equals 0 and would otherwise print as "-0".
  if (value == 0) return "0";
  // Fixed notation: the shortest form alone would write 1000000 as "1e+06".
  char buffer[400];
  // Fixed notation can be long: the largest double has 309 digits and the smallest needs 326
  // characters, so the buffer must stay well above that. No terminator is written; result.ptr
  // marks the end.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

std::string FormatNumber(float value) {
  if (std::isnan(value) || std::isinf(value)) return FormatNumber(double{value});
  if (value == 0) return "0";
  char buffer[64];
  // Formats the float itself, since the double overload would show the extra digits of the widened
  // value. The longest results stay around 50 characters.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

namespace {

// "(a, b, ...)", appended piece by piece: GCC 12 at -O3 flags `"(" + text`
// with a false -Wrestrict.
std::string TupleText(std::initializer_list<float> numbers) {
  std::string out(1, '(');
  for (float n : numbers) {
    // A size above 1 means a number already follows the bracket, so the first one gets no comma.
    if (out.size() > 1) out += ", ";
    out += FormatNumber(n);
  }
  out += ')';
  return out;
}

std::string Vec3Text(Vec3 v) { return TupleText({v.x, v.y, v.z}); }

std::string ColorText(Color c) { return TupleText({c.r, c.g, c.b, c.a}); }

// Nested lists recurse through ToString, giving for example [1, [2, 3]]; an empty list gives [].
std::string ListText(const ValueList& list) {
  std::string out = "[";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) out += ", ";
    out += list[i].ToString();
  }
  return out + "]";
}

}  // namespace

std::string Value::ToString() const {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return FormatNumber(v); }
    // The quotes keep the text "null" or "5" apart from a null value or the number 5.
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
    std::string operator()(Vec3 v) const { return Vec3Text(v); }
    std::string operator()(Color v) const { return ColorText(v); }
    std::string operator()(Object* v) const { return v ? "object \"" + v->name + "\"" : "null"; }
    std::string operator()(Component* v) const {
      return v ? "component of \"" + v->gameObject().name + "\"" : "null";
    }
    std::string operator()(const Asset* v) const { return v ? "asset \"" + v->name + "\"" : "null"; }
    std::string operator()(const ValueList& v) const { return ListText(v); }
  };
  // A type added to the variant needs its own overload above: a pointer without one could convert
  // to bool and print as true.
  return std::visit(Visitor{}, data);
}

}  // namespace tr

namespace tr {

std::string Value::KindName() const {
  // Indexed by the position of the held type in the variant, so both lists must keep the same
  // order and length. A null object pointer is still named "object", although ToString prints
  // null.
  static const char* const names[] = {"null",   "bool",   "integer",   "number", "text", "vector",
                                      "colour", "object", "component", "asset",  "list"};
  return names[data.index()];
}

}  // namespace tr
