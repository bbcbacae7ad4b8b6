#pragma once
// Reflection: each component class registers its name, the fields scene data
// and scripts read and write, and the operations buttons, delayed calls and
// scripts may call by name. Unknown names are errors that say what exists.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace tr {

class ClassInfo;
class Component;

// Names of an enumeration's values, so scripts can read and write it by number or by name.
struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  const std::string* NameOf(int value) const;
  bool ValueOf(std::string_view valueName, int& out) const;
  std::string Describe() const;
};

enum class FieldKind { Bool, Int, Float, String, Enum, Vec3, Color, Object, Component, Asset, List };

struct FieldType {
  FieldKind kind = FieldKind::Int;
  const EnumInfo* enumInfo = nullptr;              // Enum
  const ClassInfo* (*componentClass)() = nullptr;  // Component: the referenced class
  std::shared_ptr<const FieldType> element;        // List
  // Float and Vec3: the largest magnitude a written value (each part of a
  // vector) may have, so also finite; 0 for no limit.
  double limit = 0;
  std::string Describe() const;
  static FieldType Of(FieldKind fieldKind) {
    FieldType type;
    type.kind = fieldKind;
    return type;
  }
};

// Converts a script or data value into the field's type, or explains why it cannot.
// Numbers widen and narrow as needed; an enumeration accepts its value names.
bool CoerceValue(const FieldType& type, const Value& in, Value& out, std::string& error);

struct FieldInfo {
  FieldInfo(std::string fieldName, FieldType fieldType) : name(std::move(fieldName)), type(std::move(fieldType)) {}
  std::string name;
  FieldType type;
  bool isStatic = false;
  bool isConstant = false;  // class-wide and read-only
  std::function<Value(const Component*)> get;           // instance fields
  std::function<void(Component*, const Value&)> set;    // value already coerced
  std::function<Value()> getStatic;                     // class-wide fields
  std::function<void(const Value&)> setStatic;
};

enum class ArgKind { None, Int, Float, String };

struct OpInfo {
  OpInfo(std::string opName, ArgKind argKind) : name(std::move(opName)), arg(argKind) {}
  std::string name;
  ArgKind arg = ArgKind::None;
  bool isStatic = false;
  std::function<void(Component*, const Value&)> invoke;  // argument already coerced
  std::function<void(const Value&)> invokeStatic;
};

class ClassInfo {
 public:
  std::string name;
  const ClassInfo& (*base)() = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  // The class-wide live reference (`_instance`, `instance`, `mee`, `Instance`), if any.
  std::function<Component*()> getLive;
  std::function<void(const Component*)> clearLiveIf;  // clears it when it names this component
  std::function<Component*(Object&)> factory;

  const FieldInfo* FindField(std::string_view fieldName) const;  // own first, then bases
  const OpInfo* FindOp(std::string_view opName) const;
  bool IsA(const ClassInfo& other) const;
  const ClassInfo* Base() const { return base ? &base() : nullptr; }
  std::string DescribeFields() const;
  std::string DescribeOps() const;
};

// All registered classes and enumerations by name.
class ClassRegistry {
 public:
  static ClassRegistry& Get();
  void Add(ClassInfo* info);
  const ClassInfo* Find(std::string_view className) const;
  std::string DescribeClasses() const;
  const std::map<std::string, ClassInfo*, std::less<>>& All() const { return classes_; }

 private:
  std::map<std::string, ClassInfo*, std::less<>> classes_;
};

// Per-type conversion between C++ members and Values.
template <class T, class Enable = void>
struct ValueTraits;

template <class E>
struct EnumTraits;  // specialised by TR_ENUM for each registered enumeration

template <class T>
concept RegisteredEnum = std::is_enum_v<T> && requires { EnumTraits<T>::Info(); };

}  // namespace tr

#include "platform/core/ReflectTraits.h"
