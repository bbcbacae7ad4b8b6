/*
 * Reads one script line from left to right, with pos_ as the shared cursor. Peek, PeekWord, AtEnd
 * and BareToken skip spaces and look at what comes next; the reading methods then move pos_ past
 * what they accept. ReadValue branches on the first character and recurses through ReadList for
 * nested lists. On a mismatch Fail throws a ScriptError naming what was wanted and what stands at
 * pos_, so the cursor must still be on the offending token when it is called.
 */
#include "platform/script/LineReader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/script/ScriptError.h"

namespace tr {

namespace {

// A bare token runs up to one of these, so "x==3" splits before the first "=" while "-2.5" and
// "America/New_York" stay whole. The cast is needed because isspace is undefined for negative char
// values.
bool IsDelimiter(char c) {
  return std::isspace(static_cast<unsigned char>(c)) || std::string_view("\"(),[]#~=<>!").find(c) != std::string_view::npos;
}

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Built piece by piece: GCC 12 at -O3 flags `"\"" + text` with a false -Wrestrict.
std::string Quote(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace

// Anything but a complete, finite number gives nullopt, so "12abc" and "1e999" are both refused.
std::optional<Value> ParseNumber(std::string_view token) {
  if (token.empty()) return std::nullopt;
  size_t digitAt = (token[0] == '-' || token[0] == '+') ? 1 : 0;
  if (digitAt < token.size() && token[digitAt] == '.') ++digitAt;
  // Asking for a digit here keeps out "inf" and "nan", which from_chars would accept, and "+-5",
  // which would pass once the plus is cut off below.
  if (digitAt >= token.size() || !std::isdigit(static_cast<unsigned char>(token[digitAt]))) return std::nullopt;
  std::string_view body = token[0] == '+' ? token.substr(1) : token;
  const char* end = body.data() + body.size();
  // Whole numbers stay exact as 64-bit integers. One too large for that, such as
  // 9223372036854775808, falls through and is read as a double.
  if (body.find_first_of(".eE") == std::string_view::npos) {
    std::int64_t whole = 0;
    auto [ptr, ec] = std::from_chars(body.data(), end, whole);
    if (ec == std::errc() && ptr == end) return Value(whole);
  }
  double number = 0;
  auto [ptr, ec] = std::from_chars(body.data(), end, number);
  if (ec != std::errc() || ptr != end || !std::isfinite(number)) return std::nullopt;
  return Value(number);
}

void LineReader::SkipSpace() {
  while (pos_ < line_.size() && std::isspace(static_cast<unsigned char>(line_[pos_]))) ++pos_;
}

char LineReader::Peek() {
  SkipSpace();
  return pos_ < line_.size() ? line_[pos_] : '\0';
}

bool LineReader::AtEnd() {
  char c = Peek();
  return c == '\0' || c == '#';
}

void LineReader::End() {
  if (!AtEnd()) Fail("end of line");
}

// Does not take the token: pos_ is left at its first character, and callers add its size once they
// accept it. The result is empty at a delimiter or at the end of the line.
std::string_view LineReader::BareToken() {
  SkipSpace();
  size_t end = pos_;
  while (end < line_.size() && !IsDelimiter(line_[end])) ++end;
  return line_.substr(pos_, end - pos_);
}

std::string LineReader::NextTokenText() {
  if (AtEnd()) return "end of line";
  char c = line_[pos_];
  if (c == '"') {
    size_t close = line_.find('"', pos_ + 1);
    return std::string(line_.substr(pos_, close == std::string_view::npos ? std::string_view::npos : close - pos_ + 1));
  }
  std::string_view token = BareToken();
  return Quote(token.empty() ? line_.substr(pos_, 1) : token);
}

// Throws on every path, and callers rely on it: Number uses its optional right after the call.
void LineReader::Fail(std::string_view what) {
  throw ScriptError("expected " + std::string(what) + ", found " + NextTokenText());
}

std::string LineReader::PeekWord() {
  if (AtEnd()) return "";
  return std::string(BareToken());
}

// Matches the whole token, so "in" is not taken from "input". The test for an empty word matters
// at the end of the line, where PeekWord returns an empty string too.
bool LineReader::TakeWord(std::string_view word) {
  if (PeekWord() != word || word.empty()) return false;
  pos_ += word.size();
  return true;
}

std::string LineReader::Word(std::string_view what) {
  std::string word = PeekWord();
  if (word.empty()) Fail(what);
  pos_ += word.size();
  return word;
}

// Expects pos_ on the opening quote. A backslash escapes just a quote or another backslash; before
// any other character, such as n, it is kept as it stands.
std::string LineReader::ReadQuoted() {
  ++pos_;  // the opening quote
  std::string text;
  while (pos_ < line_.size()) {
    char c = line_[pos_];
    if (c == '"') {
      ++pos_;
      return text;
    }
    if (c == '\\' && pos_ + 1 < line_.size() && (line_[pos_ + 1] == '"' || line_[pos_ + 1] == '\\')) {
      text += line_[pos_ + 1];
      pos_ += 2;
      continue;
    }
    text += c;
    ++pos_;
  }
  throw ScriptError("expected a closing \" for the text, found end of line");
}

std::string LineReader::QuotedText(std::string_view what) {
  if (Peek() != '"') Fail(what);
  return ReadQuoted();
}

std::string LineReader::Name(std::string_view what) {
  if (Peek() == '"') return ReadQuoted();
  return Word(what);
}

double LineReader::Number(std::string_view what) {
  std::string_view token = BareToken();
  std::optional<Value> number = ParseNumber(token);
  if (!number) Fail(what);
  pos_ += token.size();
  return number->AsNumber();
}

// Also accepts whole numbers written as decimals, so "3.0" gives 3 and "1e3" gives 1000, while
// "2.5" fails.
std::int64_t LineReader::Integer(std::string_view what) {
  std::string_view token = BareToken();
  std::optional<Value> number = ParseNumber(token);
  if (!number || std::floor(number->AsNumber()) != number->AsNumber()) Fail(what);
  if (number->Is<std::int64_t>()) {
    pos_ += token.size();
    return number->As<std::int64_t>();
  }
  // 2^63 itself is a double that no 64-bit integer holds: the bound is exclusive.
  double whole = number->AsNumber();
  if (!(whole >= -0x1p63 && whole < 0x1p63)) {
    throw ScriptError("expected " + std::string(what) + " within the 64-bit range, found " + std::string(token));
  }
  pos_ += token.size();
  return static_cast<std::int64_t>(whole);
}

Value LineReader::ReadTuple() {
  ++pos_;  // "("
  std::vector<float> numbers;
  for (;;) {
    std::string_view token = BareToken();
    double number = Number("a number of the vector or colour");
    // Checked before the cast, as converting a double beyond the float range is undefined; 1e39 is
    // refused here.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
      throw ScriptError("expected a vector or colour part within the 32-bit float range, found " + std::string(token));
    }
    numbers.push_back(static_cast<float>(number));
    if (Peek() == ',') {
      ++pos_;
    } else if (Peek() == ')') {
      ++pos_;
      break;
    } else {
      Fail("\",\" or \")\"");
    }
  }
  if (numbers.size() == 3) return Value(Vec3{numbers[0], numbers[1], numbers[2]});
  if (numbers.size() == 4) return Value(Color{numbers[0], numbers[1], numbers[2], numbers[3]});
  throw ScriptError("expected 3 numbers for a vector or 4 for a colour, found " + std::to_string(numbers.size()));
}

// The depth limit bounds the recursion between ReadList and ReadValue. The counter goes down at
// each closing bracket, so "[[1], [2]]" reaches a depth of 2, not 3.
Value LineReader::ReadList(bool bareWordsAreText) {
  if (++listDepth_ > kMaxListDepth) {
    throw ScriptError("expected lists nested at most " + std::to_string(kMaxListDepth) + " deep, found deeper");
  }
  ++pos_;  // "["
  ValueList items;
  if (Peek() == ']') {
    ++pos_;
    --listDepth_;
    return Value(std::move(items));
  }
  for (;;) {
    items.push_back(ReadValue(bareWordsAreText));
    if (Peek() == ',') {
      ++pos_;
    } else if (Peek() == ']') {
      ++pos_;
      --listDepth_;
      return Value(std::move(items));
    } else {
      Fail("\",\" or \"]\" in the list");
    }
  }
}

// Numbers, true and false are tried before bare words, so a bare true is a truth value even where
// words count as text; in quotes it is text.
Value LineReader::ReadValue(bool bareWordsAreText) {
  char c = Peek();
  if (c == '"') return Value(ReadQuoted());
  if (c == '(') return ReadTuple();
  if (c == '[') return ReadList(bareWordsAreText);
  std::string_view token = BareToken();
  std::optional<Value> number = ParseNumber(token);
  Value value;
  if (number) value = *number;
  else if (token == "true" || token == "false") value = Value(token == "true");
  else if (bareWordsAreText && !token.empty()) value = Value(std::string(token));
  else Fail("a value (a number, true or false, a \"text\", (x, y, z), (r, g, b, a) or a [list])");
  pos_ += token.size();
  return value;
}

// "Bag.items[2].count" becomes class Bag with the steps items, 2 and count. Spaces are skipped
// only before the class name; a later one ends the path.
ScriptPath LineReader::Path() {
  ScriptPath path;
  auto identifier = [this] {
    size_t start = pos_;
    while (pos_ < line_.size() && IsIdentifierChar(line_[pos_])) ++pos_;
    return std::string(line_.substr(start, pos_ - start));
  };
  if (!IsIdentifierStart(Peek())) Fail("a path (CLASS.FIELD)");
  path.className = identifier();
  while (pos_ < line_.size() && (line_[pos_] == '.' || line_[pos_] == '[')) {
    if (line_[pos_] == '.') {
      ++pos_;
      if (pos_ >= line_.size() || !IsIdentifierStart(line_[pos_])) Fail("a field or property name after \".\"");
      path.steps.emplace_back(identifier());
      continue;
    }
    ++pos_;
    size_t start = pos_;
    while (pos_ < line_.size() && std::isdigit(static_cast<unsigned char>(line_[pos_]))) ++pos_;
    // At most nine digits are allowed, so stoi cannot overflow an int. pos_ goes back to the start
    // of the index so that the error shows it.
    if (start == pos_ || pos_ - start > 9 || pos_ >= line_.size() || line_[pos_] != ']') {
      pos_ = start;
      Fail("a list index and \"]\"");
    }
    path.steps.emplace_back(std::stoi(std::string(line_.substr(start, pos_ - start))));
    ++pos_;
  }
  return path;
}

bool LineReader::AtOp() {
  char c = Peek();
  return c == '=' || c == '!' || c == '<' || c == '>';
}

std::optional<CompareOp> LineReader::TakeOp() {
  SkipSpace();
  // The two-character operators come first; otherwise "<=" would be taken as "<" with "=" left
  // over.
  static constexpr std::pair<std::string_view, CompareOp> ops[] = {
      {"==", CompareOp::Equal},     {"!=", CompareOp::NotEqual}, {"<=", CompareOp::LessEqual},
      {">=", CompareOp::GreaterEqual}, {"<", CompareOp::Less},    {">", CompareOp::Greater}};
  for (const auto& [text, op] : ops) {
    if (line_.substr(pos_, text.size()) == text) {
      pos_ += text.size();
      return op;
    }
  }
  return std::nullopt;
}

CompareOp LineReader::Op() {
  std::optional<CompareOp> op = TakeOp();
  if (!op) Fail("a comparison (==, !=, <, <=, > or >=)");
  return *op;
}

double LineReader::Tolerance() {
  // A missing "~" gives the default tolerance, not 0.
  if (Peek() != '~') return kDefaultTolerance;
  ++pos_;
  double tolerance = Number("a tolerance after \"~\"");
  if (tolerance < 0) throw ScriptError("expected a tolerance of 0 or more, found " + FormatNumber(tolerance));
  return tolerance;
}

}  // namespace tr
