#pragma once
// Turns a script's text into its commands, one a line (`#` starts a
// comment), each knowing its line number. Every line that cannot be read
// gives "FILE:LINE: expected ..., found ..."; all of them are reported, not
// just the first. Validate then checks the names each command uses against
// the registered classes and the build list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/ScriptCommand.h"

namespace tr {

struct ParsedScript {
  std::string fileName;
  std::vector<std::unique_ptr<ScriptCommand>> commands;
  std::vector<std::string> errors;
  bool Usable() const { return errors.empty(); }
};

class ScriptParser {
 public:
  static ParsedScript Parse(std::string_view text, const std::string& fileName);
  static void Validate(ParsedScript& script, const ScriptValidator& validator);
};

}  // namespace tr
