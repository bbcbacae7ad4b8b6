/*
 * Carries C++ members into and out of Values and tells which FieldType describes them, with one
 * ValueTraits specialisation per family of types. Type() serves registration, ToValue serves reads
 * and FromValue serves writes. FromValue asks the Value for one particular stored type, so what is
 * written has to go through CoerceValue first. Lists build on the traits of their element type and
 * can therefore nest. Registering a member whose type has no specialisation does not compile.
 */
#pragma once
// Conversions between C++ member types and reflected Values. Included by Reflect.h.
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

namespace tr {

class Asset;

template <>
struct ValueTraits<bool> {
  static FieldType Type() { return FieldType::Of(FieldKind::Bool); }
  static Value ToValue(bool v) { return Value(v); }
  static void FromValue(bool& out, const Value& v) { out = v.As<bool>(); }
};

// Integers of each width travel as int64, so one Value form serves them all; bool is left out
// because it has a kind of its own.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static FieldType Type() { return FieldType::Of(FieldKind::Int); }
  static Value ToValue(T v) { return Value(static_cast<std::int64_t>(v)); }
  static void FromValue(T& out, const Value& v) { out = static_cast<T>(v.As<std::int64_t>()); }
};

// Writes arrive as double, and a float member rounds them to its own precision.
template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static FieldType Type() { return FieldType::Of(FieldKind::Float); }
  static Value ToValue(T v) {
    if constexpr (std::is_same_v<T, float>) return Value(v);  // reads back as its shortest decimal
    else return Value(static_cast<double>(v));
  }
  static void FromValue(T& out, const Value& v) { out = static_cast<T>(v.As<double>()); }
};

template <>
struct ValueTraits<std::string> {
  static FieldType Type() { return FieldType::Of(FieldKind::String); }
  static Value ToValue(const std::string& v) { return Value(v); }
  static void FromValue(std::string& out, const Value& v) { out = v.As<std::string>(); }
};

template <>
struct ValueTraits<Vec3> {
  static FieldType Type() { return FieldType::Of(FieldKind::Vec3); }
  static Value ToValue(Vec3 v) { return Value(v); }
  static void FromValue(Vec3& out, const Value& v) { out = v.As<Vec3>(); }
};

template <>
struct ValueTraits<Color> {
  static FieldType Type() { return FieldType::Of(FieldKind::Color); }
  static Value ToValue(Color v) { return Value(v); }
  static void FromValue(Color& out, const Value& v) { out = v.As<Color>(); }
};

// Travels as a number, since CoerceValue has already resolved names. Type() calls
// EnumTraits<E>::Info(), so TR_ENUM must come before the enumeration is registered as a field, or
// the build fails.
template <class E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static FieldType Type() { FieldType type = FieldType::Of(FieldKind::Enum);
    type.enumInfo = &EnumTraits<E>::Info();
    return type; }
  static Value ToValue(E v) { return Value(static_cast<std::int64_t>(v)); }
  static void FromValue(E& out, const Value& v) { out = static_cast<E>(v.As<std::int64_t>()); }
};

template <>
struct ValueTraits<Object*> {
  static FieldType Type() { return FieldType::Of(FieldKind::Object); }
  static Value ToValue(Object* v) { return Value(v); }
  static void FromValue(Object*& out, const Value& v) { out = v.As<Object*>(); }
};

template <class C>
struct ValueTraits<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static FieldType Type() {
    FieldType type = FieldType::Of(FieldKind::Component);
    // Stores a function instead of calling StaticClass now. Two classes that refer to each other
    // would otherwise re-enter each other's static initialisation while still registering.
    type.componentClass = [] { return &C::StaticClass(); };
    return type;
  }
  static Value ToValue(C* v) { return Value(static_cast<Component*>(v)); }
  // The Value holds the Component base pointer; the cast recovers C and gives null for a null or
  // unrelated component.
  static void FromValue(C*& out, const Value& v) { out = dynamic_cast<C*>(v.As<Component*>()); }
};

// Matches pointers to const only, so a member declared as a plain A* has no traits here.
template <class A>
struct ValueTraits<const A*, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static FieldType Type() { return FieldType::Of(FieldKind::Asset); }
  static Value ToValue(const A* v) { return Value(static_cast<const Asset*>(v)); }
  static void FromValue(const A*& out, const Value& v) {
    // An asset of another class ends up as null here.
    out = dynamic_cast<const A*>(v.As<const Asset*>());
  }
};

template <class T>
struct ValueTraits<std::vector<T>> {
  static FieldType Type() {
    FieldType type = FieldType::Of(FieldKind::List);
    // The element type is described once and shared by copies of this FieldType, which hold it by
    // shared_ptr.
    type.element = std::make_shared<FieldType>(ValueTraits<T>::Type());
    return type;
  }
  static Value ToValue(const std::vector<T>& v) {
    ValueList list;
    list.reserve(v.size());
    for (const T& item : v) list.push_back(ValueTraits<T>::ToValue(item));
    return Value(std::move(list));
  }
  static void FromValue(std::vector<T>& out, const Value& v) {
    const ValueList& list = v.As<ValueList>();
    // A write replaces the old contents; it does not append to them.
    out.clear();
    out.reserve(list.size());
    for (const Value& item : list) {
      T converted{};  // a temporary keeps std::vector<bool> working
      ValueTraits<T>::FromValue(converted, item);
      out.push_back(converted);
    }
  }
};

// False for a type without traits, because the primary template is only declared. It looks at the
// declaration of Type(), not its body, so an enumeration passes with or without TR_ENUM;
// RegisteredEnum tells those apart.
template <class T>
concept Reflectable = requires { ValueTraits<T>::Type(); };

}  // namespace tr
