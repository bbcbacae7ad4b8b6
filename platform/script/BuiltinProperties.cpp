/*
 * Maps the name of a built-in property onto a PathRef, which bundles a type, a getter and a setter
 * for later use. ObjectProperty picks by name: object properties get closures over the object or
 * its transform, while widget names are passed on to a registered field of one of the object's
 * components. The closures hold plain pointers, so such a PathRef must not be used once its object
 * is gone. Writes to object properties check the value's type first and throw CheckFailure before
 * anything is changed.
 */
#include "platform/script/BuiltinProperties.h"

#include <array>

#include "platform/core/PhysicalLimits.h"
#include "platform/core/Object.h"
#include "platform/script/ScriptError.h"

namespace tr {

namespace {

// Each name here needs its own branch in ObjectProperty, and BuiltinPropertyType reports Vec3 for
// all of them except active, name and tag, so a new property of another type needs a case there as
// well.
constexpr std::array<std::string_view, 7> kObjectProperties = {"active",      "name",     "tag",       "position",
                                                               "localPosition", "eulerAngles", "localScale"};
constexpr std::array<std::string_view, 6> kWidgetProperties = {"text",  "color", "fillAmount",
                                                               "value", "alpha", "interactable"};

bool IsObjectProperty(std::string_view name) {
  for (std::string_view candidate : kObjectProperties) {
    if (candidate == name) return true;
  }
  return false;
}

bool IsWidgetProperty(std::string_view name) {
  for (std::string_view candidate : kWidgetProperties) {
    if (candidate == name) return true;
  }
  return false;
}

// Makes no conversion: a value that is not already a T is refused. With kind "a vector" and text
// "Door.position", the expected part of the failure is "a vector for Door.position", and the found
// part gives the kind and text of the value.
template <class T>
T Expect(const Value& v, const std::string& text, const char* kind) {
  if (!v.Is<T>()) throw CheckFailure(std::string(kind) + " for " + text, v.KindName() + " " + v.ToString());
  return v.As<T>();
}

using VectorGetter = Vec3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vec3);

// The member pointers let the four transform properties share this code. text is captured by value
// because the setter may run after the caller's string is gone.
PathRef VectorProperty(Object& object, const std::string& text, VectorGetter getter, VectorSetter setter) {
  PathRef ref;
  ref.text = text;
  ref.type = FieldType::Of(FieldKind::Vec3);
  Transform* transform = &object.transform;
  ref.get = [transform, getter] { return Value((transform->*getter)()); };
  ref.set = [transform, setter, text](const Value& v) { (transform->*setter)(Expect<Vec3>(v, text, "a vector")); };
  return ref;
}

template <class Text>
PathRef TextProperty(Text* target, const std::string& text) {
  PathRef ref;
  ref.text = text;
  ref.type = FieldType::Of(FieldKind::String);
  ref.get = [target] { return Value(static_cast<const std::string&>(*target)); };
  ref.set = [target, text](const Value& v) { *target = Expect<std::string>(v, text, "a text"); };
  return ref;
}

PathRef ActiveProperty(Object& object, const std::string& text) {
  PathRef ref;
  ref.text = text;
  ref.type = FieldType::Of(FieldKind::Bool);
  Object* target = &object;
  ref.get = [target] { return Value(target->activeInHierarchy()); };
  ref.set = [target, text](const Value& v) { target->SetActive(Expect<bool>(v, text, "true or false")); };
  return ref;
}

std::string DescribeComponents(const Object& object) {
  std::string out;
  for (const auto& component : object.components()) {
    if (!component->IsDestroyed()) out += (out.empty() ? "" : ", ") + component->Class().name;
  }
  return out.empty() ? "no components" : out;
}

// The first live component, in the object's component order, with a non-static field of that name
// wins, so where two components both register color, the earlier one is read and written.
PathRef WidgetProperty(Object& object, std::string_view name, const std::string& text) {
  for (const auto& component : object.components()) {
    if (component->IsDestroyed()) continue;
    if (const FieldInfo* field = component->Class().FindField(name); field && !field->isStatic) {
      return FieldRef(*component, *field, text);
    }
  }
  throw CheckFailure("a widget with \"" + std::string(name) + "\" on \"" + object.name + "\"",
                     DescribeComponents(object));
}

}  // namespace

bool IsBuiltinProperty(std::string_view name) { return IsObjectProperty(name) || IsWidgetProperty(name); }

// Tests active, name and tag first because the remaining object properties are all taken to be
// vectors. An empty result covers widget properties and unknown names alike, so it does not tell
// whether a name is built in.
std::optional<FieldType> BuiltinPropertyType(std::string_view name) {
  if (name == "active") return FieldType::Of(FieldKind::Bool);
  if (name == "name" || name == "tag") return FieldType::Of(FieldKind::String);
  if (IsObjectProperty(name)) {
    FieldType vector = FieldType::Of(FieldKind::Vec3);
    vector.limit = kMaxCoordinate;  // positions; angles and scales past it are as absurd
    return vector;
  }
  return std::nullopt;
}

std::string DescribeBuiltinProperties() {
  std::string out;
  for (std::string_view name : kObjectProperties) out += (out.empty() ? "" : ", ") + std::string(name);
  for (std::string_view name : kWidgetProperties) out += ", " + std::string(name);
  return out;
}

PathRef ObjectProperty(Object& object, std::string_view name, const std::string& text) {
  if (name == "active") return ActiveProperty(object, text);
  if (name == "name") return TextProperty(&object.name, text);
  if (name == "tag") return TextProperty(&object.tag, text);
  if (name == "position") return VectorProperty(object, text, &Transform::position, &Transform::SetPosition);
  if (name == "localPosition") {
    return VectorProperty(object, text, &Transform::localPosition, &Transform::SetLocalPosition);
  }
  if (name == "eulerAngles") return VectorProperty(object, text, &Transform::eulerAngles, &Transform::SetEulerAngles);
  if (name == "localScale") return VectorProperty(object, text, &Transform::localScale, &Transform::SetLocalScale);
  if (IsWidgetProperty(name)) return WidgetProperty(object, name, text);
  throw CheckFailure("a property of object \"" + object.name + "\" (" + DescribeBuiltinProperties() + ")",
                     "\"" + std::string(name) + "\"");
}

}  // namespace tr
