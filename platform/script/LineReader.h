#pragma once
// Reads the parts of one script line, left to right: words, names, values,
// paths and comparison operators. Every reader throws a ScriptError saying
// what was expected and what was found, so a command's parser is a straight
// sequence of reads. `#` outside a quoted text starts a comment.
//
// Values: numbers (integers stay integers), true/false, "texts" (only \" and
// \\ are escapes; any other backslash stays, so regexes pass through),
// (x, y, z) vectors, (r, g, b, a) colours and [lists]. Where a reader allows
// bare words, a word that is not a number or true/false is a text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Value.h"
#include "platform/script/ScriptPath.h"
#include "platform/script/ValueMatch.h"

namespace tr {

class LineReader {
 public:
  // Lists inside lists nest at most this deep; a deeper one is an unusable line.
  static constexpr int kMaxListDepth = 32;

  explicit LineReader(std::string_view line) : line_(line) {}

  // Only spaces or a comment remain.
  bool AtEnd();
  void End();  // throws unless AtEnd

  // The next bare word without taking it ("" at the end or before a quote or bracket).
  std::string PeekWord();
  // Takes the next bare word when it equals `word`.
  bool TakeWord(std::string_view word);
  std::string Word(std::string_view what);
  // A bare word or a quoted text: scene names, store keys, button names, event kinds.
  std::string Name(std::string_view what);
  std::string QuotedText(std::string_view what);
  Value ReadValue(bool bareWordsAreText);
  std::int64_t Integer(std::string_view what);
  double Number(std::string_view what);
  ScriptPath Path();
  bool AtOp();  // a comparison operator is next
  std::optional<CompareOp> TakeOp();
  CompareOp Op();
  // `~ TOL` when present, else the default tolerance.
  double Tolerance();

  // Throws "expected <what>, found <the next token>".
  [[noreturn]] void Fail(std::string_view what);
  // What is left of the line, for messages.
  std::string_view Rest() const { return line_.substr(pos_); }

 private:
  void SkipSpace();
  char Peek();
  std::string_view BareToken();  // the run of non-delimiter characters at the cursor
  std::string NextTokenText();
  Value ReadTuple();
  Value ReadList(bool bareWordsAreText);
  std::string ReadQuoted();

  std::string_view line_;
  size_t pos_ = 0;
  int listDepth_ = 0;
};

// A number written the script's way ("12", "-0.5", "1e3"), or nothing.
std::optional<Value> ParseNumber(std::string_view token);

}  // namespace tr
