// A bounded, deterministic mutational fuzz run over the scenario files: each
// mutant (bytes flipped, spans cut or repeated, hostile tokens spliced in) is
// read and checked against the real game's scenes and classes exactly as a
// session does before its first frame. Whatever the mutant, the reader must
// come back (the sanitizer build turns any overflow into a failure) and every
// complaint must name its file and line. The same seed gives the same
// mutants on every run, so a failure here reproduces.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "content/Scenes.h"
#include "platform/engine/Engine.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptValidator.h"
#include "tests/support/FileBytes.h"

namespace scripttest {
namespace {
namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(__FILE__).parent_path().parent_path().parent_path() / "scenarios";
constexpr int kMutants = 10000;
constexpr unsigned kSeed = 20261224;

const char* const kTokens[] = {
    "[",      "]",     "(",     ")",       "\"",     "\\",      "#",    "~ 1e300", "==",   " within ",
    "1e300",  "-1",    "nan",   "inf",     "1e19",   "-0",      "0x10", "9223372036854775808",
    "18446744073709551616",     "\xEF\xBB\xBF",      "\xFF\xFE", "\n",   "\r\n",    "\t",   "matches \"(a*)*b\"",
    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",          "((((((((((((((((((((((((((((((((((((((((",
    "\"(?=a)\\1\"",             "(1e39, 0, 0)",      ".",        "[0]",  "[99999999999]", "wait until ", "frames ",
    "set ",   "call ",  "expect ", "store int k ", "seed ",
};

// "mutant.tscript:LINE: message"
bool IsLocated(const std::string& error) {
  const std::string prefix = "mutant.tscript:";
  if (error.rfind(prefix, 0) != 0) return false;
  const size_t digitsEnd = error.find_first_not_of("0123456789", prefix.size());
  return digitsEnd != prefix.size() && digitsEnd != std::string::npos && error.compare(digitsEnd, 2, ": ") == 0 &&
         error.size() > digitsEnd + 2;
}

class Mutator {
 public:
  explicit Mutator(const std::vector<std::string>& seeds) : seeds_(seeds), random_(kSeed) {}

  std::string Next(std::string text) {
    const int rounds = 1 + Below(4);
    for (int i = 0; i < rounds; ++i) Mutate(text);
    return text;
  }
  size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(random_() % n); }

 private:
  void Mutate(std::string& text) {
    const size_t at = Below(text.size() + 1);
    switch (Below(6)) {
      case 0:
        if (!text.empty()) text[std::min(at, text.size() - 1)] = static_cast<char>(random_());
        break;
      case 1: text.insert(at, kTokens[Below(std::size(kTokens))]); break;
      case 2: text.erase(at, Below(64)); break;
      case 3: {  // a span repeated many times over builds deep nesting and long lines
        const std::string span = text.substr(at, 1 + Below(8));
        const size_t times = 1 + Below(2000);
        std::string repeated;
        for (size_t i = 0; i < times; ++i) repeated += span;
        text.insert(at, repeated);
        break;
      }
      case 4: {  // the next number made extreme
        const size_t first = text.find_first_of("0123456789", at);
        if (first == std::string::npos) break;
        const size_t end = text.find_first_not_of("0123456789.", first);
        text.replace(first, (end == std::string::npos ? text.size() : end) - first,
                     Below(2) ? "1e300" : "-9223372036854775809");
        break;
      }
      default: {  // a line of another scenario spliced in
        const std::string& other = seeds_[Below(seeds_.size())];
        const size_t from = other.rfind('\n', Below(other.size()));
        const size_t start = from == std::string::npos ? 0 : from + 1;
        text.insert(at, other.substr(start, other.find('\n', start) - start + 1));
      }
    }
  }

  const std::vector<std::string>& seeds_;
  std::mt19937 random_;
};

TEST(ScenarioFuzz, EveryMutantIsReadAndAnsweredWithFileAndLine) {
  std::vector<std::string> seeds;
  for (const auto& entry : fs::directory_iterator(kScenarios)) {
    if (entry.path().extension() == ".tscript") seeds.push_back(testsupport::FileBytes(entry.path()));
  }
  std::sort(seeds.begin(), seeds.end());  // directory order is not the same everywhere
  ASSERT_FALSE(seeds.empty());
  tr::Engine engine;
  content::AddGameScenes(engine.scenes());
  tr::ScriptValidator validator(engine.scenes());
  Mutator mutator(seeds);
  int usable = 0;
  ::testing::internal::CaptureStderr();  // warnings about unknown event kinds, by the thousand
  for (int i = 0; i < kMutants; ++i) {
    const std::string text = mutator.Next(seeds[static_cast<size_t>(i) % seeds.size()]);
    tr::ParsedScript script = tr::ScriptParser::Parse(text, "mutant.tscript");
    if (script.Usable()) tr::ScriptParser::Validate(script, validator);
    usable += script.Usable() ? 1 : 0;
    for (const std::string& error : script.errors) {
      ASSERT_TRUE(IsLocated(error)) << "mutant " << i << ": " << error.substr(0, 300);
    }
  }
  ::testing::internal::GetCapturedStderr();
  // Some mutants still read: the run covers the validator, not only the reader.
  EXPECT_GT(usable, kMutants / 20);
}

}  // namespace
}  // namespace scripttest
