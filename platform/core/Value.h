#pragma once
// A dynamically typed value: what scene data, delayed calls by name, button
// bindings and scripted sessions read and write through reflection.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace tr {

class Object;
class Component;
class Asset;
struct Value;
using ValueList = std::vector<Value>;

struct Value {
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec3,
                               Color, Object*, Component*, const Asset*, ValueList>;
  Storage data;

  Value() = default;
  Value(bool v) : data(v) {}
  Value(int v) : data(std::int64_t{v}) {}
  Value(std::int64_t v) : data(v) {}
  Value(float v);  // kept as the double nearest its shortest decimal form: 0.1f reads 0.1
  Value(double v) : data(v) {}
  Value(const char* v) : data(std::string(v)) {}
  Value(std::string v) : data(std::move(v)) {}
  Value(Vec3 v) : data(v) {}
  Value(Color v) : data(v) {}
  Value(Object* v) : data(v) {}
  Value(Component* v) : data(v) {}
  Value(const Asset* v) : data(v) {}
  Value(ValueList v) : data(std::move(v)) {}

  bool IsNull() const;
  bool IsNumber() const { return Is<std::int64_t>() || Is<double>(); }
  template <class T> bool Is() const { return std::holds_alternative<T>(data); }
  template <class T> const T& As() const { return std::get<T>(data); }
  double AsNumber() const;
  // Human-readable form for messages and traces: texts quoted, vectors as (x, y, z).
  std::string ToString() const;
  // The kind of value, for error messages ("number", "text", "vector" ...).
  std::string KindName() const;
};

// Floats in their shortest decimal form (72 -> "72", 8.5 -> "8.5"), never
// with a locale's decimal comma.
std::string FormatNumber(double value);
std::string FormatNumber(float value);

// A whole number no larger in size than `limit`, so it converts to an integer
// type of that range without overflow (a cast past the range is undefined).
bool IsWholeNumber(const Value& in, double limit);

}  // namespace tr
