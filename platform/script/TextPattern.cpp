// GCC 12 reports std::regex's own internals as maybe-uninitialized when the
// sanitizers are on (a false positive in <functional>), so this one file that
// instantiates it says so before any header.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "platform/script/TextPattern.h"

#include <regex>

#include "platform/script/ScriptError.h"

namespace tr {

struct TextPattern::Compiled {
  std::regex regex;
};

TextPattern::TextPattern(const std::string& pattern) {
  try {
    compiled_ = std::make_unique<Compiled>(Compiled{std::regex(pattern, std::regex::ECMAScript)});
  } catch (const std::regex_error& error) {
    throw ScriptError("expected an ECMAScript regex, found \"" + pattern + "\" (" + error.what() + ")");
  }
}

TextPattern::~TextPattern() = default;

bool TextPattern::MatchesWhole(const std::string& text) const { return std::regex_match(text, compiled_->regex); }

}  // namespace tr
