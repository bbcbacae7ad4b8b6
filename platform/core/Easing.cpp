#include "platform/core/Easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace tr {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;         // about 10% overshoot
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticPeriodInOut = kElasticPeriod * 1.5;

double InQuad(double t) { return t * t; }
double InCubic(double t) { return t * t * t; }
double InQuart(double t) { return t * t * t * t; }
double InQuint(double t) { return t * t * t * t * t; }
double InSine(double t) { return 1 - std::cos(t * kPi / 2); }
double InExpo(double t) { return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1)); }
double InCirc(double t) { return 1 - std::sqrt(1 - t * t); }

double InBackWith(double t, double s) { return t * t * ((s + 1) * t - s); }
double InBack(double t) { return InBackWith(t, kBack); }
double InBackInOut(double t) { return InBackWith(t, kBackInOut); }

double InElasticWith(double t, double period) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  double u = t - 1;
  return -std::pow(2.0, 10 * u) * std::sin((u - period / 4) * 2 * kPi / period);
}
double InElastic(double t) { return InElasticWith(t, kElasticPeriod); }
double InElasticInOut(double t) { return InElasticWith(t, kElasticPeriodInOut); }

double OutBounce(double t) {
  constexpr double k = 7.5625;
  constexpr double d = 2.75;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) return k * (t - 1.5 / d) * (t - 1.5 / d) + 0.75;
  if (t < 2.5 / d) return k * (t - 2.25 / d) * (t - 2.25 / d) + 0.9375;
  return k * (t - 2.625 / d) * (t - 2.625 / d) + 0.984375;
}
double InBounce(double t) { return 1 - OutBounce(1 - t); }

// A damped wobble that overshoots and settles on 1.
double Spring(double t) {
  double wobble = std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(1 - t, 2.2);
  return (wobble + t) * (1 + 1.2 * (1 - t));
}

// Each family is known by its "in" curve: "out" is its mirror, and "in-out"
// runs the in curve over the first half and the mirror over the second. That
// is the standard equations rearranged; back and elastic use wider constants
// for in-out, as those equations do.
struct Family {
  double (*in)(double);
  double (*inForInOut)(double);
};

constexpr Family kFamilies[] = {
    {InQuad, InQuad},   {InCubic, InCubic}, {InQuart, InQuart},       {InQuint, InQuint},
    {InSine, InSine},   {InExpo, InExpo},   {InCirc, InCirc},         {InBack, InBackInOut},
    {InElastic, InElasticInOut},            {InBounce, InBounce},
};

// The enumeration lists the families in table order as in, out, in-out triples after Linear.
constexpr int kFamilyCount = static_cast<int>(std::size(kFamilies));
static_assert(static_cast<int>(Ease::InQuad) == 1);
static_assert(static_cast<int>(Ease::InBounce) == 1 + 3 * (kFamilyCount - 1));
static_assert(static_cast<int>(Ease::Spring) == 1 + 3 * kFamilyCount);

double EvaluateFamily(const Family& family, int shape, double t) {
  switch (shape) {
    case 0: return family.in(t);
    case 1: return 1 - family.in(1 - t);
    default: return t < 0.5 ? family.inForInOut(2 * t) / 2 : 1 - family.inForInOut(2 - 2 * t) / 2;
  }
}

double EvaluateUnit(Ease ease, double t) {
  // Exact ends, whatever rounding the equations leave there.
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  if (ease == Ease::Spring) return Spring(t);
  if (ease == Ease::Linear || !IsKnownEase(ease)) return t;
  int index = static_cast<int>(ease) - 1;
  return EvaluateFamily(kFamilies[index / 3], index % 3, t);
}

}  // namespace

bool IsKnownEase(Ease ease) {
  int value = static_cast<int>(ease);
  return value >= static_cast<int>(Ease::Linear) && value <= static_cast<int>(Ease::Spring);
}

float Evaluate(Ease ease, float t) {
  // NaN lands on 0: a broken progress must not poison a transform.
  double unit = t >= 1 ? 1.0 : (t > 0 ? static_cast<double>(t) : 0.0);
  return static_cast<float>(EvaluateUnit(ease, unit));
}

}  // namespace tr
