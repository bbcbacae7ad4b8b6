/*
 * Holds the command and condition parsers, trace kinds and session-start hooks that the rest of
 * the script code looks up by name. The built-in ones go in while the registry is constructed, so
 * a later registration under the same words is refused.
 */
#include "platform/core/Log.h"
#include "platform/script/BuiltinCommands.h"
#include "platform/script/LineReader.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"

namespace tr {

ScriptRegistry& ScriptRegistry::Get() {
  // Built on the first call, so static initialisers in other files can register in any order.
  static ScriptRegistry registry;
  return registry;
}

ScriptRegistry::ScriptRegistry() {
  for (const char* kind : {"scene", "sound", "music", "store", "timescale", "volume", "analytics", "toast", "link",
                           "share", "notify", "quit", "expect"}) {
    traceKinds_.insert(kind);
  }
  // These get the registry as an argument: calling Get() here would re-enter the static still
  // being initialised.
  AddSetupCommands(*this);
  AddRunCommands(*this);
  AddWidgetCommands(*this);
  AddCheckCommands(*this);
  AddTraceConditions(*this);
}

bool ScriptRegistry::AddCommand(std::string words, CommandParser parser) {
  // An empty parser is refused here because calling an empty std::function throws.
  if (words.empty() || !parser || commands_.count(words)) {
    Log::Error("script command \"" + words + "\" is empty or already registered; the first one stays");
    return false;
  }
  commands_.emplace(std::move(words), std::move(parser));
  return true;
}

bool ScriptRegistry::AddCondition(std::string word, ConditionParser parser) {
  if (word.empty() || !parser || conditions_.count(word)) {
    Log::Error("script condition \"" + word + "\" is empty or already registered; the first one stays");
    return false;
  }
  conditions_.emplace(std::move(word), std::move(parser));
  return true;
}

// False for a kind already in the set, which stays as it was; nothing is logged.
bool ScriptRegistry::AddTraceKind(std::string kind) { return traceKinds_.insert(std::move(kind)).second; }

const CommandParser& ScriptRegistry::TakeCommand(LineReader& reader) const {
  std::string first = reader.Word("a command");
  std::string second = reader.PeekWord();
  if (!second.empty()) {
    // The pair is tried first, so "break chain-link" wins over a plain "break". The second word is
    // taken only on a match; otherwise it stays on the line as the command's first argument.
    if (auto pair = commands_.find(first + " " + second); pair != commands_.end()) {
      reader.TakeWord(second);
      return pair->second;
    }
  }
  auto single = commands_.find(first);
  if (single == commands_.end()) {
    throw ScriptError("expected a command (" + DescribeCommands() + "), found \"" + first + "\"");
  }
  return single->second;
}

const ConditionParser* ScriptRegistry::TakeCondition(LineReader& reader) const {
  std::string word = reader.PeekWord();
  // An empty word finds nothing, since AddCondition refuses to register one. An unknown word is
  // left unread for the path parser.
  auto it = conditions_.find(word);
  if (it == conditions_.end()) return nullptr;
  reader.TakeWord(word);
  return &it->second;
}

std::string ScriptRegistry::DescribeCommands() const {
  std::string out;
  for (const auto& [words, parser] : commands_) out += (out.empty() ? "" : ", ") + words;
  return out;
}

}  // namespace tr
