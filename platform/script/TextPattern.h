#pragma once
// An ECMAScript regex that a text must match as a whole (`matches "REGEX"`).
// It keeps <regex> out of every file but one.
#include <memory>
#include <string>

namespace tr {

class TextPattern {
 public:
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
