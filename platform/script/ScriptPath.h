#pragma once
// A script path: a class name, then steps that walk fields, built-in
// properties and list indices (`LevelData.checkpoints[2].position.x`).
#include <string>
#include <vector>

namespace tr {

struct PathStep {
  PathStep() = default;
  explicit PathStep(std::string stepName) : name(std::move(stepName)) {}
  explicit PathStep(int listIndex) : index(listIndex) {}
  bool IsIndex() const { return index >= 0; }

  std::string name;  // a field or built-in property; empty for an index
  int index = -1;    // `[i]` on a list
};

struct ScriptPath {
  std::string className;
  std::vector<PathStep> steps;

  // As written: "Class.field[2].x".
  std::string ToString() const;
  // The text up to and including step `count` (0: the class alone).
  std::string Prefix(size_t count) const;
};

}  // namespace tr
