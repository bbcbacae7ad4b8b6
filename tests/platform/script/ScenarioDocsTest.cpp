// docs/scripting.md and the scenario tests tell the same story: each script
// example of the page is, byte for byte, the scenario file it names, every
// scripting_* scenario is on the page, and each is a usable script for the
// real game (ctest runs them as scenario tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "content/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptValidator.h"
#include "tests/support/FileBytes.h"

namespace scripttest {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();

// Script examples by the file name on their first line ("# scripting_x.tscript").
std::map<std::string, std::string> DocExamples() {
  std::map<std::string, std::string> examples;
  std::istringstream doc(testsupport::FileBytes(kRoot / "docs" / "scripting.md"));
  std::string line, block, name;
  bool inBlock = false;
  while (std::getline(doc, line)) {
    if (!inBlock && line == "```tscript") {
      inBlock = true;
      block.clear();
      name.clear();
    } else if (inBlock && line == "```") {
      inBlock = false;
      examples[name] = block;
    } else if (inBlock) {
      if (block.empty() && line.rfind("# ", 0) == 0) name = line.substr(2);
      block += line + "\n";
    }
  }
  return examples;
}

TEST(ScriptingDocs, EveryExampleIsTheScenarioFileItNames) {
  std::map<std::string, std::string> examples = DocExamples();
  ASSERT_FALSE(examples.empty());
  for (const auto& [name, text] : examples) {
    ASSERT_FALSE(name.empty()) << "an example without its file name:\n" << text;
    fs::path file = kRoot / "tests" / "scenarios" / name;
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(testsupport::FileBytes(file), text) << name;
  }
  for (const auto& entry : fs::directory_iterator(kRoot / "tests" / "scenarios")) {
    std::string name = entry.path().filename().string();
    if (name.rfind("scripting_", 0) == 0) {
      EXPECT_TRUE(examples.count(name)) << name << " is not on the page";
    }
  }
}

TEST(ScriptingDocs, EveryExampleIsAUsableScriptForTheGame) {
  tr::Engine engine;
  content::AddGameScenes(engine.scenes());
  tr::ScriptValidator validator(engine.scenes());
  for (const auto& [name, text] : DocExamples()) {
    tr::ParsedScript script = tr::ScriptParser::Parse(text, name);
    if (script.Usable()) tr::ScriptParser::Validate(script, validator);
    EXPECT_TRUE(script.Usable()) << script.errors.front();
  }
}

}  // namespace
}  // namespace scripttest
