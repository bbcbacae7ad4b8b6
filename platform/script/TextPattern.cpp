#include "platform/script/TextPattern.h"

#include <re2/re2.h>

#include "platform/script/ScriptError.h"

namespace tr {

namespace {

// The pattern and its matcher are bounded in memory, so a huge pattern is
// refused rather than grown without limit.
constexpr int64_t kMaxPatternMemory = 8 << 20;

[[noreturn]] void Refuse(const std::string& pattern, const std::string& why) {
  throw ScriptError("expected a regex, found \"" + pattern + "\" (" + why + ")");
}

// Group depth counted by hand, before the engine sees the pattern, so the
// limit is ours and documented rather than whatever the engine allows.
int GroupDepth(const std::string& pattern) {
  int depth = 0;
  int deepest = 0;
  bool inClass = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\\') {
      ++i;
    } else if (inClass) {
      inClass = c != ']';
    } else if (c == '[') {
      inClass = true;
      if (i + 1 < pattern.size() && pattern[i + 1] == ']') ++i;  // a leading ] is a member
    } else if (c == '(') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ')') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

struct TextPattern::Compiled {
  explicit Compiled(const std::string& pattern, const RE2::Options& options) : regex(pattern, options) {}
  RE2 regex;
};

TextPattern::TextPattern(const std::string& pattern) {
  if (GroupDepth(pattern) > kMaxGroupDepth) {
    Refuse(pattern.substr(0, 40) + (pattern.size() > 40 ? "..." : ""),
           "groups nest deeper than " + std::to_string(kMaxGroupDepth));
  }
  RE2::Options options;
  options.set_log_errors(false);
  options.set_max_mem(kMaxPatternMemory);
  compiled_ = std::make_unique<Compiled>(pattern, options);
  if (!compiled_->regex.ok()) Refuse(pattern, compiled_->regex.error());
}

TextPattern::~TextPattern() = default;

bool TextPattern::MatchesWhole(const std::string& text) const { return RE2::FullMatch(text, compiled_->regex); }

}  // namespace tr
