/*
 * Lays a list of pieces end to end as one centre line. A single Layer carries position, heading,
 * height, distance and bank from piece to piece, so each begins where the last one ended. Pieces
 * that take up road append samples, while save points, theme gates, marks and traffic only note
 * the current distance. Ramps and gaps are noted in their own lists and leave the line itself
 * flat. At() then reads the finished samples back by distance.
 */
#include "content/level/CourseLine.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

constexpr float kBendStepDegrees = 3;
constexpr float kBankEase = 0.2f;  // share of a bend at each end over which its bank builds up and goes

// Level at both ends, so a slope joins its neighbours without a kink. Bend relies on the clamp,
// since it passes values well above 1.
float SmoothStep(float t) {
  t = tr::Clamp01(t);
  return t * t * (3 - 2 * t);
}

// Walks the pieces, appending samples no further apart than the step.
class Layer {
 public:
  explicit Layer(CourseLine& line) : line_(line) {}

  // Emits no sample at its start, because the previous piece's last one already stands there. A 12
  // m straight gets 3 steps of 4 m.
  void Straight(float length, float rise) {
    float start = along_, base = height_;
    int steps = std::max(1, static_cast<int>(std::ceil(length / kSampleStep)));
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      Advance(length / steps);
      height_ = base + rise * SmoothStep(t);
      Emit();
    }
    // Drops the rounding of the summed steps, so it does not add up over the course.
    along_ = start + length;
  }

  void Bend(float length, float turn, float bankDegrees) {
    // The stricter limit wins: 90 degrees at 40 m radius is a 62.8 m arc, 13 steps by length but
    // 30 by angle.
    int steps =
        std::max(1, static_cast<int>(std::ceil(std::max(length / kSampleStep, std::fabs(turn) / kBendStepDegrees))));
    // The outside of the bend rises: a right bend lifts the left edge.
    float slope = std::tan(bankDegrees * tr::kDegToRad) * (turn > 0 ? -1.0f : 1.0f);
    for (int i = 0; i < steps; ++i) {
      // Half the turn before and after each chord keeps the chords on the arc.
      heading_ += 0.5f * turn / steps;
      Advance(length / steps);
      heading_ += 0.5f * turn / steps;
      float t = static_cast<float>(i + 1) / steps;
      // The second term mirrors the first, so the bank leaves as it came. With 30 steps the first
      // and last samples both give 1/30, about 7% of the full slope.
      bank_ = slope * SmoothStep(std::min(t, 1 - t + 1.0f / steps) / kBankEase);
      Emit();
    }
    bank_ = 0;
  }

  // Must run before any piece, as it emits the one sample the others build on. Starting at -leadIn
  // puts distance 0 at the world origin.
  void Begin(float leadIn) {
    along_ = -leadIn;
    position_ = {0, 0, -leadIn};
    Emit();
    Straight(leadIn, 0);
  }

  float along() const { return along_; }

 private:
  // Moves on the level only, so lengths are measured on the plan and a rise adds nothing to them.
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
    s.bank = bank_;
    line_.samples.push_back(s);
  }

  CourseLine& line_;
  tr::Vec3 position_;
  // Never wrapped at 360, which lets At() blend neighbouring headings directly.
  float heading_ = 0;
  float height_ = 0;
  float along_ = 0;
  float bank_ = 0;
};

// A straight stretch noted in one of the line's span lists.
void StraightSpan(Layer& layer, std::vector<Span>& spans, float length) {
  // Noted before the layer moves on, while along() is still the stretch's start.
  spans.push_back({layer.along(), length});
  layer.Straight(length, 0);
}

// With length 10 and gap 8 at distance 100, the rise starts at 100, the gap at 110, the fall at
// 118 and the next piece at 128.
void LayGap(CourseLine& line, Layer& layer, const CoursePiece& piece) {
  line.ramps.push_back({layer.along(), piece.length, piece.rise, RampShape::Rise});
  layer.Straight(piece.length, 0);
  StraightSpan(layer, line.gaps, piece.gap);
  line.gaps.back().height = piece.rise;
  line.ramps.push_back({layer.along(), piece.length, piece.rise, RampShape::Fall});
  layer.Straight(piece.length, 0);
}

void LayPiece(CourseLine& line, Layer& layer, const CoursePiece& piece) {
  switch (piece.kind) {
    case PieceKind::Straight:
      layer.Straight(piece.length, 0);
      break;
    case PieceKind::Slope:
      layer.Straight(piece.length, piece.rise);
      break;
    case PieceKind::Curve:
      layer.Bend(piece.length, piece.turn, piece.bank);
      break;
    case PieceKind::Ramp:
      line.ramps.push_back({layer.along(), piece.length, piece.rise});
      layer.Straight(piece.length, 0);
      break;
    case PieceKind::SavePoint:
      line.savePoints.push_back(layer.along());
      break;
    case PieceKind::Bridge:
      StraightSpan(layer, line.bridges, piece.length);
      break;
    case PieceKind::Tunnel:
      StraightSpan(layer, line.tunnels, piece.length);
      break;
    case PieceKind::Gap:
      LayGap(line, layer, piece);
      break;
    case PieceKind::Theme:
      line.themeGates.push_back({layer.along(), piece.theme, piece.rain});
      break;
    case PieceKind::Mark:
      line.marks.push_back({piece.mark, layer.along()});
      break;
    case PieceKind::Traffic:
      // Does not advance, so the traffic shares its stretch with the pieces that follow.
      line.traffic.push_back({layer.along(), piece.length});
      break;
  }
}

}  // namespace

tr::Vec3 LineSample::Forward() const {
  return {std::sin(heading * tr::kDegToRad), 0, std::cos(heading * tr::kDegToRad)};
}

tr::Vec3 LineSample::Right() const {
  return {std::cos(heading * tr::kDegToRad), 0, -std::sin(heading * tr::kDegToRad)};
}

tr::Quat LineSample::Rotation() const { return tr::Quat::Euler(0, heading, 0); }

CourseLine LayCourse(const std::vector<CoursePiece>& pieces) {
  CourseLine line;
  Layer layer(line);
  layer.Begin(kLeadIn);
  for (const CoursePiece& piece : pieces) LayPiece(line, layer, piece);
  // Taken before the run-out is laid, so the finish is the end of the last piece.
  line.finish = layer.along();
  layer.Straight(kRunOut, 0);
  return line;
}

LineSample CourseLine::At(float distance) const {
  if (samples.empty()) return {};
  if (distance <= samples.front().distance) return samples.front();
  if (distance >= samples.back().distance) return samples.back();
  // The two clamps above ensure a sample on each side, so upper - 1 is valid.
  auto upper = std::lower_bound(samples.begin(), samples.end(), distance,
                                [](const LineSample& s, float d) { return s.distance < d; });
  const LineSample& b = *upper;
  const LineSample& a = *(upper - 1);
  float t = (distance - a.distance) / std::max(1e-4f, b.distance - a.distance);
  LineSample out;
  out.position = tr::Lerp(a.position, b.position, t);
  out.heading = a.heading + (b.heading - a.heading) * t;
  out.bank = a.bank + (b.bank - a.bank) * t;
  out.distance = distance;
  return out;
}

}  // namespace content
