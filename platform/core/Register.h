/*
 * Builds a ClassInfo by wrapping member pointers, static addresses and functions in closures that
 * take Components and Values. TR_REGISTER defines the class's StaticClass, whose first call runs
 * BuildClassInfo; that passes a Registrar to the block after the macro and then adds the result to
 * the ClassRegistry. A static flag makes this first call at startup at the latest. The closures
 * cast and unpack without checks, so callers must pass a component of the right class and a value
 * already coerced to the field's or operation's type.
 */
#pragma once
// Registration of a class's reflection, used in the class's .cpp:
//
//   TR_REGISTER(GameManager, tr::Component) {
//     r.Instance(&GameManager::_instance);
//     r.Field("isTesting", &GameManager::isTesting);
//     r.StaticField("playWithoutChain", &GameManager::playWithoutChain);
//     r.Op("HideInstruction_1", &GameManager::HideInstruction_1);
//   }
//
// Holder classes that are never instantiated (key tables, counters) use
// TR_HOLDER in the class body and TR_REGISTER_HOLDER in the .cpp.
#include <string>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"

namespace tr {

// References and const are stripped first, so const std::string& counts as String. Other types,
// double and bool among them, stop the build at the assertion.
template <class A>
constexpr ArgKind ArgKindOf() {
  using Plain = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<Plain, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<Plain, float>) return ArgKind::Float;
  else {
    static_assert(std::is_same_v<Plain, std::string>, "operations take no argument, or an int, float or string");
    return ArgKind::String;
  }
}

// Returns by value even when A is a reference; the temporary lives until the call it is passed to
// has finished.
template <class A>
std::remove_cvref_t<A> ArgFromValue(const Value& v) {
  using Plain = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<Plain, int>) return static_cast<int>(v.As<std::int64_t>());
  else if constexpr (std::is_same_v<Plain, float>) return static_cast<float>(v.As<double>());
  else return v.As<std::string>();
}

void LogConstantWrite(const std::string& name);

// Each method appends to the ClassInfo and returns the registrar, so calls can be chained.
template <class T>
class Registrar {
 public:
  explicit Registrar(ClassInfo& info) : info_(info) {}

  // The closures keep the member pointer, not an object, so one FieldInfo serves all components of
  // the class.
  template <class M>
  Registrar& Field(std::string name, M T::*member) {
    FieldInfo field{std::move(name), ValueTraits<M>::Type()};
    field.get = [member](const Component* c) { return ValueTraits<M>::ToValue(static_cast<const T*>(c)->*member); };
    field.set = [member](Component* c, const Value& v) { ValueTraits<M>::FromValue(static_cast<T*>(c)->*member, v); };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // Bounds the field registered last: a written value past ±maxMagnitude is
  // refused with an error saying the range (speeds, positions, forces).
  Registrar& Within(double maxMagnitude) {
    // Must directly follow the field it bounds, and needs at least one registered.
    // Field(...).Within(50) accepts -50 to 50. CoerceValue reads the limit for Float and Vec3
    // fields only.
    info_.fields.back().type.limit = maxMagnitude;
    return *this;
  }

  // A field read and written through accessors, so setting it runs the setter's side effects.
  template <class M, class Setter>
  Registrar& Property(std::string name, M (T::*getter)() const, Setter setter) {
    using Plain = std::remove_cvref_t<M>;
    // Plain drops const and reference, so a getter returning const std::string& still finds the
    // traits of std::string.
    FieldInfo field{std::move(name), ValueTraits<Plain>::Type()};
    field.get = [getter](const Component* c) { return ValueTraits<Plain>::ToValue((static_cast<const T*>(c)->*getter)()); };
    field.set = [setter](Component* c, const Value& v) {
      // The value is unpacked into a temporary, so the member itself changes only through the
      // setter.
      Plain converted{};
      ValueTraits<Plain>::FromValue(converted, v);
      (static_cast<T*>(c)->*setter)(converted);
    };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // Keeps the address and reads through it at each access, so the value is not touched at
  // registration and member must last for the whole run.
  template <class M>
  Registrar& StaticField(std::string name, M* member) {
    FieldInfo field{std::move(name), ValueTraits<M>::Type()};
    field.isStatic = true;
    field.getStatic = [member] { return ValueTraits<M>::ToValue(*member); };
    field.setStatic = [member](const Value& v) { ValueTraits<M>::FromValue(*member, v); };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // A class-wide value read through functions (a stored key behind an accessor pair).
  template <class M>
  Registrar& StaticProperty(std::string name, M (*getter)(), void (*setter)(M)) {
    // M is deduced from getter and setter together, so both must use the same type: a getter
    // returning std::string does not pair with a setter taking const std::string&.
    FieldInfo field{std::move(name), ValueTraits<M>::Type()};
    field.isStatic = true;
    field.getStatic = [getter] { return ValueTraits<M>::ToValue(getter()); };
    field.setStatic = [setter](const Value& v) {
      M converted{};
      ValueTraits<M>::FromValue(converted, v);
      setter(converted);
    };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // A class-wide constant: readable, and writing it is refused with a log line.
  template <class M>
  Registrar& Constant(std::string name, M value) {
    // The name is copied, not moved, because the closure in setStatic still needs it for the log
    // line.
    FieldInfo field{name, ValueTraits<M>::Type()};
    field.isStatic = true;
    field.isConstant = true;
    field.getStatic = [value] { return ValueTraits<M>::ToValue(value); };
    field.setStatic = [name](const Value&) { LogConstantWrite(name); };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  // The Op overloads are told apart by the member function's return type and argument. A function
  // with two or more arguments matches none of them.
  Registrar& Op(std::string name, void (T::*fn)()) {
    OpInfo op{std::move(name), ArgKind::None};
    op.invoke = [fn](Component* c, const Value&) { (static_cast<T*>(c)->*fn)(); };
    info_.ops.push_back(std::move(op));
    return *this;
  }

  // A is deduced from the function, so the recorded ArgKind and the unpacking in the closure
  // agree.
  template <class A>
  Registrar& Op(std::string name, void (T::*fn)(A)) {
    OpInfo op{std::move(name), ArgKindOf<A>()};
    op.invoke = [fn](Component* c, const Value& v) { (static_cast<T*>(c)->*fn)(ArgFromValue<A>(v)); };
    info_.ops.push_back(std::move(op));
    return *this;
  }

  // An operation that is a routine: calling it by name starts it.
  Registrar& Op(std::string name, Routine (T::*fn)()) {
    OpInfo op{std::move(name), ArgKind::None};
    // Calling the member only creates the coroutine, which starts suspended; StartCoroutine is
    // what runs it, up to its first wait.
    op.invoke = [fn](Component* c, const Value&) { c->StartCoroutine((static_cast<T*>(c)->*fn)()); };
    info_.ops.push_back(std::move(op));
    return *this;
  }

  // The unpacked argument is a temporary that is gone once the routine reaches its first wait. A
  // routine that needs its text later must take std::string by value, which the coroutine frame
  // keeps.
  template <class A>
  Registrar& Op(std::string name, Routine (T::*fn)(A)) {
    OpInfo op{std::move(name), ArgKindOf<A>()};
    op.invoke = [fn](Component* c, const Value& v) {
      c->StartCoroutine((static_cast<T*>(c)->*fn)(ArgFromValue<A>(v)));
    };
    info_.ops.push_back(std::move(op));
    return *this;
  }

  // Fills invokeStatic and leaves invoke empty, so callers must look at isStatic before choosing
  // which one to call.
  Registrar& StaticOp(std::string name, void (*fn)()) {
    OpInfo op{std::move(name), ArgKind::None};
    op.isStatic = true;
    op.invokeStatic = [fn](const Value&) { fn(); };
    info_.ops.push_back(std::move(op));
    return *this;
  }

  template <class A>
  Registrar& StaticOp(std::string name, void (*fn)(A)) {
    OpInfo op{std::move(name), ArgKindOf<A>()};
    op.isStatic = true;
    op.invokeStatic = [fn](const Value& v) { fn(ArgFromValue<A>(v)); };
    info_.ops.push_back(std::move(op));
    return *this;
  }

  // The class-wide live reference; the engine clears it when that component is destroyed.
  template <class R>
  Registrar& Instance(R** reference) {
    info_.getLive = [reference]() -> Component* { return *reference; };
    // Clears only when the reference still names this component. If B has replaced A as the live
    // one, destroying A leaves B in place.
    info_.clearLiveIf = [reference](const Component* c) {
      if (*reference && static_cast<const Component*>(*reference) == c) *reference = nullptr;
    };
    return *this;
  }

 private:
  ClassInfo& info_;
};

// Called once per class, from the static inside StaticClass. The base is kept as a function and
// not called here, so registering a class does not depend on its base having registered first.
template <class T>
ClassInfo* BuildClassInfo(const char* name, const ClassInfo& (*base)(), void (*reflect)(Registrar<T>&)) {
  auto* info = new ClassInfo();  // lives for the whole run, like the class itself
  info->name = name;
  info->base = base;
  // Abstract classes, holders and classes without a default constructor keep an empty factory, so
  // it must be tested before use.
  if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info->factory = [](Object& object) -> Component* { return object.AddComponent<T>(); };
  }
  Registrar<T> registrar(*info);
  reflect(registrar);
  // Added after reflect has run, so a class found in the registry has its fields and operations in
  // place.
  ClassRegistry::Get().Add(info);
  return info;
}

}  // namespace tr

// Ends in a function header, so the block written after the macro becomes the body of
// TrReflect_Type. Type is pasted into names and must be a plain identifier, used in the class's
// own namespace; BaseType may be qualified. The static inside StaticClass makes registration
// happen once, whether the startup flag or an earlier caller gets there first.
#define TR_REGISTER(Type, BaseType)                                                          \
  static void TrReflect_##Type(::tr::Registrar<Type>& r);                                    \
  const ::tr::ClassInfo& Type::StaticClass() {                                               \
    static ::tr::ClassInfo* info = ::tr::BuildClassInfo<Type>(#Type, &BaseType::StaticClass, \
                                                              &TrReflect_##Type);            \
    return *info;                                                                            \
  }                                                                                          \
  [[maybe_unused]] static const bool trRegistered_##Type = (Type::StaticClass(), true);     \
  static void TrReflect_##Type([[maybe_unused]] ::tr::Registrar<Type>& r)

// Leaves the access level at public, so members declared after it are public until the next label.
#define TR_HOLDER(Type) \
 public:                \
  static const ::tr::ClassInfo& StaticClass();

// Differs from TR_REGISTER in passing no base, which ends lookups at the holder itself. A holder
// that is not a Component can use only the static forms and Constant, because the casts in Field,
// Property and Op would not compile.
#define TR_REGISTER_HOLDER(Type)                                                                 \
  static void TrReflect_##Type(::tr::Registrar<Type>& r);                                        \
  const ::tr::ClassInfo& Type::StaticClass() {                                                   \
    static ::tr::ClassInfo* info = ::tr::BuildClassInfo<Type>(#Type, nullptr, &TrReflect_##Type); \
    return *info;                                                                                \
  }                                                                                              \
  [[maybe_unused]] static const bool trRegistered_##Type = (Type::StaticClass(), true);         \
  static void TrReflect_##Type([[maybe_unused]] ::tr::Registrar<Type>& r)

// Names an enumeration's values for reflection: TR_ENUM(raceResults, {"none", 0}, {"palyerWin", 1}).
#define TR_ENUM(EnumType, ...)                                          \
  template <>                                                           \
  struct tr::EnumTraits<EnumType> {                                     \
    static const ::tr::EnumInfo& Info() {                               \
      static const ::tr::EnumInfo info{#EnumType, {__VA_ARGS__}};       \
      return info;                                                      \
    }                                                                   \
  };
