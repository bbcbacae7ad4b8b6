#pragma once
// The checks a script passes before its first frame: every class, first
// field, operation and scene it names must exist (the game registers them
// all before a session starts), and where a path's type is known without
// running the game, every later step and every written value must fit it.
// Each check throws ScriptError naming what exists.
#include <optional>
#include <string_view>

#include "platform/core/Reflect.h"
#include "platform/script/ScriptPath.h"

namespace tr {

class SceneManager;

class ScriptValidator {
 public:
  explicit ScriptValidator(const SceneManager& scenes) : scenes_(scenes) {}

  const ClassInfo& Class(std::string_view name) const;
  // What the path reads, when known before the game runs: a walk through a
  // reference stops knowing at the first step a derived class might add.
  std::optional<FieldType> Path(const ScriptPath& path) const;
  // CLASS.OPERATION.
  const OpInfo& Operation(const ScriptPath& path) const;
  // CLASS.FIELD naming a field each component has (not a class-wide one).
  const FieldInfo& InstanceField(const ScriptPath& path) const;
  void Scene(std::string_view name) const;
  // The value can be written where the path's known type says.
  void Fits(const ScriptPath& path, const std::optional<FieldType>& type, const Value& value) const;
  // Warns (only) about an event kind nothing is known to emit.
  void TraceKind(std::string_view kind) const;
  const SceneManager& scenes() const { return scenes_; }

 private:
  const SceneManager& scenes_;
};

}  // namespace tr
