/*
 * Splits script text into lines, has the registry's parser build a command from each, and gathers
 * errors instead of stopping at the first. Parse comes before Validate, which appends to the same
 * error list; the script is usable only while that list stays empty.
 */
#include "platform/script/ScriptParser.h"

#include "platform/script/LineReader.h"
#include "platform/script/ScriptError.h"

namespace tr {

namespace {

std::string Located(const std::string& fileName, int line, const std::string& message) {
  return fileName + ":" + std::to_string(line) + ": " + message;
}

// Null means the line holds no command; Parse then stores nothing but still counts the line.
std::unique_ptr<ScriptCommand> ParseLine(std::string_view text) {
  LineReader reader(text);
  if (reader.AtEnd()) return nullptr;
  const CommandParser& parser = ScriptRegistry::Get().TakeCommand(reader);
  std::unique_ptr<ScriptCommand> command = parser(reader);
  if (!command) throw ScriptError("expected a command the parser could build, found nothing");
  reader.End();
  return command;
}

}  // namespace

ParsedScript ScriptParser::Parse(std::string_view text, const std::string& fileName) {
  ParsedScript script;
  script.fileName = fileName;
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of the first line.
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  int lineNumber = 0;
  size_t start = 0;
  // With "a\nb" (size 3), start goes 0, 2, 4 and the loop ends. Text ending in a newline gives one
  // more, empty line, which is harmless.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Files with CRLF line ends leave a '\r' that would otherwise become part of the last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    try {
      if (std::unique_ptr<ScriptCommand> command = ParseLine(line)) {
        command->line = lineNumber;
        script.commands.push_back(std::move(command));
      }
    } catch (const ScriptError& error) {
      script.errors.push_back(Located(fileName, lineNumber, error.what()));
    }
    start = end + 1;
  }
  return script;
}

void ScriptParser::Validate(ParsedScript& script, const ScriptValidator& validator) {
  for (const auto& command : script.commands) {
    try {
      command->Validate(validator);
    } catch (const ScriptError& error) {
      script.errors.push_back(Located(script.fileName, command->line, error.what()));
    }
  }
}

}  // namespace tr
