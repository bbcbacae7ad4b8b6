#pragma once
// The two ways a script line goes wrong. A ScriptError makes the whole script
// unusable (exit 2) before the first frame: a line that cannot be read, or a
// name the game does not register. A CheckFailure is a check that did not
// hold while the game ran (exit 1); the session reports it and goes on.
#include <stdexcept>
#include <string>

namespace tr {

class ScriptError : public std::runtime_error {
 public:
  // `message` reads "expected ..., found ..."; the parser prefixes file:line.
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

class CheckFailure : public std::runtime_error {
 public:
  CheckFailure(std::string expectedText, std::string foundText)
      : std::runtime_error("expected " + expectedText + ", found " + foundText),
        expected(std::move(expectedText)),
        found(std::move(foundText)) {}
  std::string expected;
  std::string found;
};

}  // namespace tr
