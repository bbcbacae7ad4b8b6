#pragma once
// A regex that a text must match as a whole (`matches "REGEX"`). Patterns
// come from scripts, so matching runs in time linear in the text, never
// recursing per character nor backtracking; a construct that needs either
// (back-references, look-around) is refused when the pattern is read.
#include <memory>
#include <string>

namespace tr {

class TextPattern {
 public:
  // Groups may nest this deep; deeper is refused as unusable.
  static constexpr int kMaxGroupDepth = 100;

  // Throws ScriptError naming the pattern and what is wrong with it.
  explicit TextPattern(const std::string& pattern);
  ~TextPattern();
  TextPattern(const TextPattern&) = delete;
  TextPattern& operator=(const TextPattern&) = delete;

  bool MatchesWhole(const std::string& text) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace tr
