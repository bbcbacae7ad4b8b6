#pragma once
// One resolved place a script path names: how to read it, how to write it
// (writes go back through every step, so `set X.pos.y 2` rewrites the whole
// vector through the field's own setter), and the reflected type when it is a
// field, so writes are coerced and enumerations read by name.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Reflect.h"
#include "platform/core/Value.h"

namespace tr {

struct PathRef {
  std::string text;  // the path up to here, for messages
  std::function<Value()> get;
  std::function<void(const Value&)> set;  // empty: read-only
  std::optional<FieldType> type;

  Value Get() const { return get(); }
  // Throws CheckFailure when read-only or when the value does not fit.
  void Set(const Value& value) const;
  const FieldType* Type() const { return type ? &*type : nullptr; }
};

// Converts a script value into a field's type; throws CheckFailure saying what was expected.
Value CoerceFor(const FieldType& type, const Value& value, const std::string& where);

PathRef FieldRef(Component& component, const FieldInfo& field, std::string text);
PathRef StaticFieldRef(const FieldInfo& field, std::string text);
PathRef ReadOnlyRef(Value value, std::string text);

}  // namespace tr
