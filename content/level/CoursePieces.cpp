// Reading a course row's pieces (the notation is in CourseTable.h).
#include <charconv>
#include <cmath>
#include <string>

#include "content/level/CourseLine.h"
#include "platform/core/Log.h"

namespace content {

namespace {

constexpr float kSteepest = 0.25f;  // rise per metre a slope or ramp may have at most

// The whole text must be one finite number: "12m" fails because reading stops at the m, and "inf"
// fails the last check. A failed read may still have written to out, so callers must drop it.
bool ReadNumber(std::string_view text, float& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end && std::isfinite(out);
}

// "A^B" or "A@B" into two numbers.
bool ReadPair(std::string_view text, char separator, float& first, float& second) {
  // Splits at the first separator; a second one stays in the right half and makes it unreadable,
  // as in "10^2^3".
  size_t at = text.find(separator);
  return at != std::string_view::npos && ReadNumber(text.substr(0, at), first) &&
         ReadNumber(text.substr(at + 1), second);
}

// Splits "A<separator>B" at the separator; B is empty when there is none.
std::string_view SplitOff(std::string_view& text, char separator) {
  // Without a separator the text is left whole and the empty result tells the caller that the
  // optional part is absent. That is why "R30@150/" must not return empty: it would pass as a bend
  // without bank.
  size_t at = text.find(separator);
  if (at == std::string_view::npos) return {};
  std::string_view tail = text.substr(at + 1);
  text = text.substr(0, at);
  return tail.empty() ? std::string_view("!") : tail;  // a separator with nothing after it is unreadable
}

// The sign of the turn comes from the letter, so the degrees themselves must be positive. The bank
// is split off first, leaving "degrees@radius" for ReadPair.
bool ReadBend(char kind, std::string_view token, std::string_view rest, CoursePiece& piece) {
  float degrees = 0, radius = 0, bank = 0;
  std::string_view bankText = SplitOff(rest, '/');
  if (!bankText.empty() && (!ReadNumber(bankText, bank) || bank < 0 || bank > kMaxBank)) return false;
  if (!ReadPair(rest, '@', degrees, radius) || degrees <= 0 || degrees > 180 || radius <= 0) return false;
  if (radius < kMinRadius) {
    tr::Log::Warn("course bend " + std::string(token) + " is tighter than " + std::to_string(int(kMinRadius)) +
                  " m; widened to that");
    // Set before the arc length is worked out, so the bend keeps its angle and grows longer: 90
    // degrees at 20 m becomes 62.8 m of road instead of 31.4 m.
    radius = kMinRadius;
  }
  // Arc length is the angle in radians times the radius: "R30@150" gives 0.524 * 150, about 78.5
  // m.
  piece = {PieceKind::Curve, degrees * tr::kDegToRad * radius, kind == 'R' ? degrees : -degrees, 0};
  piece.bank = bank;
  return true;
}

// The gap is required, since ReadNumber refuses the empty text a missing colon leaves. "G10^1.5:8"
// passes: 1.5 is under the 2.5 m lip allowed for 10 m. The length counts for each of the two
// ramps, so this piece takes 28 m.
bool ReadGap(std::string_view rest, CoursePiece& piece) {
  float length = 0, lip = 0, gap = 0;
  std::string_view gapText = SplitOff(rest, ':');
  if (!ReadNumber(gapText, gap) || gap <= 0 || gap > 12) return false;
  if (!ReadPair(rest, '^', length, lip) || length <= 0 || lip <= 0 || lip > length * kSteepest) return false;
  piece = {PieceKind::Gap, length, 0, lip};
  piece.gap = gap;
  return true;
}

bool ReadThemeGate(std::string_view rest, CoursePiece& piece) {
  // Reset first, because the rain flag and the theme are written straight into the piece.
  piece = {PieceKind::Theme, 0, 0, 0};
  std::string_view weather = SplitOff(rest, '+');
  if (!weather.empty() && weather != "rain") return false;
  piece.rain = !weather.empty();
  return ReadTheme(rest, piece.theme);
}

bool ReadMark(char kind, CoursePiece& piece) {
  piece = {PieceKind::Mark, 0, 0, 0};
  switch (kind) {
    case 'X':
      piece.mark = MarkKind::Barrels;
      return true;
    case 'O':
      piece.mark = MarkKind::Boxes;
      return true;
    case 'M':
      piece.mark = MarkKind::SlowMotion;
      return true;
    case 'A':
      piece.mark = MarkKind::Ambulance;
      return true;
    case 'H':
      piece.mark = MarkKind::Train;
      return true;
    case 'C':
      piece.mark = MarkKind::Chevrons;
      return true;
    case 'D':
      piece.mark = MarkKind::Parking;
      return true;
    default:
      return false;
  }
}

// Zero is refused along with negative lengths, so these kinds always move the line on.
bool ReadLength(PieceKind kind, std::string_view rest, CoursePiece& piece) {
  piece = {kind, 0, 0, 0};
  return ReadNumber(rest, piece.length) && piece.length > 0;
}

// The token must not be empty, as its first character is read unchecked; ParsePieces skips empty
// ones. On false the piece may be half filled and must not be used.
bool ReadPiece(std::string_view token, CoursePiece& piece) {
  char kind = token.front();
  std::string_view rest = token.substr(1);
  float a = 0, b = 0;
  switch (kind) {
    case 'S':
      return ReadLength(PieceKind::Straight, rest, piece);
    case 'W':
      return ReadLength(PieceKind::Bridge, rest, piece);
    case 'N':
      return ReadLength(PieceKind::Tunnel, rest, piece);
    case 'K':
      return ReadLength(PieceKind::Traffic, rest, piece);
    case 'R':
    case 'L':
      return ReadBend(kind, token, rest, piece);
    case 'U':
      // A slope may also go down, so only the size of the rise is limited: "U200^-6" is fine, and
      // 200 m allows up to 50 m either way.
      if (!ReadPair(rest, '^', a, b) || a <= 0 || std::fabs(b) > a * kSteepest) return false;
      piece = {PieceKind::Slope, a, 0, b};
      return true;
    case 'J':
      // A ramp must go up, so zero and negative lips are refused here.
      if (!ReadPair(rest, '^', a, b) || a <= 0 || b <= 0 || b > a * kSteepest) return false;
      piece = {PieceKind::Ramp, a, 0, b};
      return true;
    case 'G':
      return ReadGap(rest, piece);
    case 'T':
      return ReadThemeGate(rest, piece);
    case 'P':
      piece = {PieceKind::SavePoint, 0, 0, 0};
      // Nothing may follow the letter, so "P3" is reported rather than taken for a save point.
      return rest.empty();
    default:
      return rest.empty() && ReadMark(kind, piece);
  }
}

}  // namespace

// Matches the exact lower-case name and leaves theme untouched when there is none.
bool ReadTheme(std::string_view name, CourseTheme& theme) {
  static constexpr std::pair<std::string_view, CourseTheme> kNames[] = {{"desert", CourseTheme::desert},
                                                                        {"highway", CourseTheme::highway},
                                                                        {"snow", CourseTheme::snow},
                                                                        {"water", CourseTheme::water},
                                                                        {"city", CourseTheme::city}};
  for (const auto& [text, value] : kNames) {
    if (name == text) {
      theme = value;
      return true;
    }
  }
  return false;
}

std::vector<CoursePiece> ParsePieces(std::string_view text, int levelNumber) {
  std::vector<CoursePiece> pieces;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(pos, end - pos);
    // Steps over the space; after the last token this lies past the end and stops the loop.
    // Repeated spaces give empty tokens, skipped below.
    pos = end + 1;
    if (token.empty()) continue;
    CoursePiece piece;
    if (ReadPiece(token, piece)) pieces.push_back(piece);
    else
      tr::Log::Error("level " + std::to_string(levelNumber) + " course: cannot read piece \"" + std::string(token) +
                     "\" (see the notation in content/level/CourseTable.h); left out");
  }
  return pieces;
}

}  // namespace content
