#pragma once
// A script path of one field, CLASS.FIELD (class-wide, or of the class's
// live instance), read without resolving the path again: the live instance
// is kept until the scene changes or the class names another one. The
// checks a `wait until` repeats every frame are mostly of this kind.
#include <string>

#include "platform/core/Value.h"
#include "platform/script/LookupCache.h"
#include "platform/script/ScriptPath.h"

namespace tr {

class ClassInfo;
class Component;
class World;
struct FieldInfo;
struct FieldType;

class FieldRead {
 public:
  explicit FieldRead(const ScriptPath& path);
  // False for longer paths and for built-in properties: those resolve in full.
  bool Applies() const;
  // Throws CheckFailure as resolving the path would (no live instance, more than one),
  // and when it does not apply.
  Value Read(const World& world) const;
  const FieldType* Type() const;

 private:
  void Find() const;
  Component& Live(const World& world) const;

  const ScriptPath* path_;
  mutable bool looked_ = false;
  mutable const ClassInfo* type_ = nullptr;
  mutable const FieldInfo* field_ = nullptr;
  mutable LookupCache<Component*> live_;
};

}  // namespace tr
