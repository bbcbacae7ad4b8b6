#include "content/level/CourseLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

namespace content {

namespace {

constexpr float kBendStepDegrees = 3;

bool ReadNumber(std::string_view text, float& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end && std::isfinite(out);
}

// "A^B" or "A@B" into two numbers.
bool ReadPair(std::string_view text, char separator, float& first, float& second) {
  size_t at = text.find(separator);
  return at != std::string_view::npos && ReadNumber(text.substr(0, at), first) && ReadNumber(text.substr(at + 1), second);
}

bool ReadPiece(std::string_view token, CoursePiece& piece) {
  char kind = token.front();
  std::string_view rest = token.substr(1);
  float a = 0, b = 0;
  switch (kind) {
    case 'S':
      piece = {PieceKind::Straight, 0, 0, 0};
      return ReadNumber(rest, piece.length) && piece.length > 0;
    case 'R':
    case 'L':
      if (!ReadPair(rest, '@', a, b) || a <= 0 || a > 180 || b <= 0) return false;
      if (b < kMinRadius) {
        tr::Log::Warn("course bend " + std::string(token) + " is tighter than " + std::to_string(int(kMinRadius)) +
                  " m; widened to that");
        b = kMinRadius;
      }
      piece = {PieceKind::Curve, a * tr::kDegToRad * b, kind == 'R' ? a : -a, 0};
      return true;
    case 'U':
      if (!ReadPair(rest, '^', a, b) || a <= 0 || std::fabs(b) > a * 0.25f) return false;
      piece = {PieceKind::Slope, a, 0, b};
      return true;
    case 'J':
      if (!ReadPair(rest, '^', a, b) || a <= 0 || b <= 0 || b > a * 0.25f) return false;
      piece = {PieceKind::Ramp, a, 0, b};
      return true;
    case 'P':
      piece = {PieceKind::SavePoint, 0, 0, 0};
      return rest.empty();
    default:
      return false;
  }
}

float SmoothStep(float t) {
  t = tr::Clamp01(t);
  return t * t * (3 - 2 * t);
}

// Walks the pieces, appending samples no further apart than the step.
class Layer {
 public:
  explicit Layer(CourseLine& line) : line_(line) {}

  void Straight(float length, float rise) {
    float start = along_, base = height_;
    int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleStep)));
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      Advance(length / steps);
      height_ = base + rise * SmoothStep(t);
      Emit();
    }
    along_ = start + length;
  }

  void Bend(float length, float turn) {
    int steps = std::max(1, static_cast<int>(std::ceil(std::max(length / kSampleStep, std::fabs(turn) / kBendStepDegrees))));
    for (int i = 0; i < steps; ++i) {
      // Half the turn before and after each chord keeps the chords on the arc.
      heading_ += 0.5f * turn / steps;
      Advance(length / steps);
      heading_ += 0.5f * turn / steps;
      Emit();
    }
  }

  void Begin(float leadIn) {
    along_ = -leadIn;
    position_ = {0, 0, -leadIn};
    Emit();
    Straight(leadIn, 0);
  }

  float along() const { return along_; }

 private:
  void Advance(float step) {
    LineSample s;
    s.heading = heading_;
    position_ += s.Forward() * step;
    along_ += step;
  }
  void Emit() {
    LineSample s;
    s.position = {position_.x, height_, position_.z};
    s.heading = heading_;
    s.distance = along_;
    line_.samples.push_back(s);
  }

  CourseLine& line_;
  tr::Vec3 position_;
  float heading_ = 0;
  float height_ = 0;
  float along_ = 0;
};

}  // namespace

tr::Vec3 LineSample::Forward() const { return {std::sin(heading * tr::kDegToRad), 0, std::cos(heading * tr::kDegToRad)}; }

tr::Vec3 LineSample::Right() const { return {std::cos(heading * tr::kDegToRad), 0, -std::sin(heading * tr::kDegToRad)}; }

tr::Quat LineSample::Rotation() const { return tr::Quat::Euler(0, heading, 0); }

std::vector<CoursePiece> ParsePieces(std::string_view text, int levelNumber) {
  std::vector<CoursePiece> pieces;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(pos, end - pos);
    pos = end + 1;
    if (token.empty()) continue;
    CoursePiece piece;
    if (ReadPiece(token, piece)) pieces.push_back(piece);
    else tr::Log::Error("level " + std::to_string(levelNumber) + " course: cannot read piece \"" + std::string(token) +
                    "\" (S<length>, R|L<degrees>@<radius>, U<length>^<rise>, J<length>^<height>, P); left out");
  }
  return pieces;
}

CourseLine LayCourse(const std::vector<CoursePiece>& pieces) {
  CourseLine line;
  Layer layer(line);
  layer.Begin(kLeadIn);
  for (const CoursePiece& piece : pieces) {
    switch (piece.kind) {
      case PieceKind::Straight: layer.Straight(piece.length, 0); break;
      case PieceKind::Slope: layer.Straight(piece.length, piece.rise); break;
      case PieceKind::Curve: layer.Bend(piece.length, piece.turn); break;
      case PieceKind::Ramp:
        line.ramps.push_back({layer.along(), piece.length, piece.rise});
        layer.Straight(piece.length, 0);
        break;
      case PieceKind::SavePoint: line.savePoints.push_back(layer.along()); break;
    }
  }
  line.finish = layer.along();
  layer.Straight(kRunOut, 0);
  return line;
}

LineSample CourseLine::At(float distance) const {
  if (samples.empty()) return {};
  if (distance <= samples.front().distance) return samples.front();
  if (distance >= samples.back().distance) return samples.back();
  auto upper = std::lower_bound(samples.begin(), samples.end(), distance,
                                [](const LineSample& s, float d) { return s.distance < d; });
  const LineSample& b = *upper;
  const LineSample& a = *(upper - 1);
  float t = (distance - a.distance) / std::max(1e-4f, b.distance - a.distance);
  LineSample out;
  out.position = tr::Lerp(a.position, b.position, t);
  out.heading = a.heading + (b.heading - a.heading) * t;
  out.distance = distance;
  return out;
}

}  // namespace content
