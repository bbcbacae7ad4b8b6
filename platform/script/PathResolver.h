#pragma once
// Resolves a script path against the running game. The first step is a
// class-wide field of CLASS, or a field of its live instance: the class-wide
// live reference when set, else its only live component (active or not; more
// than one is an error that says so). Later steps walk fields of referenced
// components, built-in properties of objects and widgets, `count` and `[i]`
// on lists, x/y/z on vectors and r/g/b/a on colours. Registered fields win
// over built-in names. Anything the running game decides (no live instance,
// a null reference, an index out of range) throws CheckFailure.
#include "platform/script/PathRef.h"
#include "platform/script/ScriptPath.h"

namespace tr {

class ClassInfo;
class Component;
class Object;
class World;

Component& LiveInstance(const ClassInfo& type, const World& world);
PathRef ResolvePath(const ScriptPath& path, const World& world);
// The object the path refers to (a component stands for its object).
Object& ResolveObject(const ScriptPath& path, const World& world);

}  // namespace tr
