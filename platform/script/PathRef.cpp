/*
 * Turns reflected fields and plain values into PathRefs whose closures do the reading and writing.
 * Writes to a field pass through CoerceFor first, so a value that doesn't fit throws before the
 * field's setter is called.
 */
#include "platform/script/PathRef.h"

#include "platform/script/ScriptError.h"

namespace tr {

void PathRef::Set(const Value& value) const {
  if (!set) throw CheckFailure("something that can be written at " + text, "a read-only value");
  set(value);
}

Value CoerceFor(const FieldType& type, const Value& value, const std::string& where) {
  Value coerced;
  std::string error;
  if (!CoerceValue(type, value, coerced, error)) {
    throw CheckFailure(type.Describe() + " for " + where, value.KindName() + " " + value.ToString());
  }
  return coerced;
}

PathRef FieldRef(Component& component, const FieldInfo& field, std::string text) {
  PathRef ref;
  ref.text = text;
  ref.type = field.type;
  Component* target = &component;
  const FieldInfo* info = &field;
  // The closures keep raw pointers to the component and its field description, so the ref must not
  // be used after either is gone.
  ref.get = [target, info] { return info->get(target); };
  ref.set = [target, info, text](const Value& v) { info->set(target, CoerceFor(info->type, v, text)); };
  return ref;
}

PathRef StaticFieldRef(const FieldInfo& field, std::string text) {
  PathRef ref;
  ref.text = text;
  ref.type = field.type;
  const FieldInfo* info = &field;
  ref.get = [info] { return info->getStatic(); };
  if (info->isConstant) return ref;  // no setter: writing it is a failed check, like any read-only path
  ref.set = [info, text](const Value& v) { info->setStatic(CoerceFor(info->type, v, text)); };
  return ref;
}

PathRef ReadOnlyRef(Value value, std::string text) {
  PathRef ref;
  ref.text = std::move(text);
  // The value is captured when the ref is made; later reads return that same value even if its
  // source has changed.
  ref.get = [value] { return value; };
  return ref;
}

}  // namespace tr
