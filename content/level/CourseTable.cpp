/*
 * Holds the fixed table of courses and works out how many seconds a course allows. Each row pairs
 * a road width, a theme and a flag with a string that spells out the road piece by piece. The
 * allowance comes either from a bare length or from a laid-out line whose bends are timed sample
 * by sample; both start from the slower rival speed and end in the same sum of countdown and
 * margins. The allowance functions don't read the table: the caller hands in the length or the
 * line. No state is kept here between calls.
 */
#include "content/level/CourseTable.h"

#include <algorithm>
#include <cmath>

#include "game/level/GameManager.h"

namespace content {

namespace {

using T = CourseTheme;

// clang-format off
constexpr std::array<CourseRow, kLevelCount> kCourses{{
    // 1-5: chain 40-65 km/h, rival 85; wide road: sweepers, gentle crests, a first kicker, barrels, traffic.
    {14, T::highway, false, "S140 C R30@150/3 S90 P L30@150/3 S120"},  // 1: 507 m
    {14, T::highway, false, "S110 L35@120 S70 P R60@110/4 U110^4 S60 X S80"},  // 2: 618 m
    {13, T::desert, false, "S90 R40@100 S60 P U100^5 C L70@90/5 S60 O S50 P U100^-5 R30@110 S90"},  // 3: 787 m
    {13, T::highway, false, "S40 K110 S140 C R45@100/4 S70 P J12^0.6 S80 L80@90/6 U110^5 P X S40 R35@110 "
                            "S110"},  // 4: 873 m
    {13, T::snow, false, "S80 L40@110 S50 P U100^6 C R75@80/6 S60 J12^0.6 S60 X L40@100 P U110^-6 S40 "
                         "R30@120 S130"},  // 5: 956 m
    // 6-10: chain 65-75, rival 95: banked bends, chicanes, bridges, the first theme changes, a train, gaps.
    {13, T::water, true, "S30 K100 S120 L30@120 W120 P R55@90/5 S60 U100^6 O S60 C L75@80/6 P U100^-6 S50 "
                         "A R40@110 S130"},  // 6: 1101 m
    {12, T::highway, false, "S80 R35@120 S60 P J14^0.7 S70 L20@60 R20@60 S50 Tdesert S60 U110^6.5 C "
                            "R80@80/6 P S60 X U110^-6.5 L35@120 S60 O S150"},  // 7: 1124 m
    {12, T::desert, false, "S60 H S120 L40@120 S60 P U120^7 C R85@70/7 S70 J14^0.8 S60 L25@60 R25@60 P "
                           "Tcity D S60 N80 S60 X R40@110 S150"},  // 8: 1171 m
    {12, T::snow, false, "S80 L35@130 S60 P U120^6.5 C R90@65/7 S50 O S35 M S15 G14^0.8:3 S60 L30@70 "
                         "R30@70 P U120^-6.5 X S60 Thighway L40@120 S221"},  // 9: 1191 m
    {12, T::city, true, "S30 K100 S110 R30@110 N100 P S40 L30@110 S50 U100^6 C R90@60/8 S60 X S30 M S15 "
                        "G14^0.8:3 S50 P L25@60 R25@60 N80 A S60 L40@120 D S180"},  // 10: 1282 m
    // 11-15: chain 70-75, rival 100: hairpins, crests near 8 %, two or three themes, slow motion over the gaps.
    {12, T::highway, false, "S90 C R60@90/6 S50 L60@90/6 P S60 U120^7 S40 Twater W140 S40 R120@55/8 C S60 "
                            "P X S60 G16^0.9:3.5 S60 L40@80 R40@80 U120^-7 P O S50 L30@120 S170"},  // 11: 1574 m
    {12, T::desert, false, "S60 H S140 L45@110 U130^8 C R150@48/8 S60 P S40 O S60 L30@60 R30@60 J16^0.9 "
                           "S70 Tsnow U140^8 P C L90@60/8 S50 M S15 G16^0.9:4 S60 X U140^-8 P R40@110 "
                           "S180"},  // 12: 1643 m
    {11, T::snow, false, "S70 L40@120 S60 C R160@46/9 S50 P U130^8.5 L35@65 R35@65 S50 X S40 Tcity N120 P "
                         "S40 R45@90/6 S60 M S15 G16^0.9:4 S60 A U120^-8 P L30@70 R30@70 O S60 R30@120 "
                         "S253"},  // 13: 1662 m
    {11, T::water, true, "S30 K110 S120 R35@120 W160 P C L120@52/8 S50 U130^8.5 X S60 R30@60 L30@60 S40 P "
                         "Thighway U130^-8.5 S50 M S15 G18^1:4 S60 C R150@48/9 P S60 O S60 L60@100 S200"},  // 14: 1680 m
    {11, T::city, false, "S60 H S140 R30@110 N120 P L30@110 S50 C R90@55/8 S40 L90@55/8 U130^8.5 S50 P X "
                         "S50 Tdesert U130^-8.5 S40 M S15 J18^0.9 S60 R35@60 L35@60 A P S60 O C L150@46/9 "
                         "S60 R40@110 D S200"},  // 15: 1782 m
    // 16-25: chain 80-100, rival 120: tight hairpins and S-bends, 10 % crests and dips, three themes.
    {12, T::highway, false, "S100 C R45@120/5 S80 L45@120/5 P U150^9 S60 X Tsnow R120@60/9 S60 C "
                            "L120@60/9 U150^-9 P S60 M S15 G18^1:4 S60 L30@70 R30@70 O S60 P R40@140 "
                            "Twater W160 S60 L40@140 S220"},  // 16: 1984 m
    {12, T::desert, false, "S60 H S140 L40@130 U150^9.5 C R160@48/9 S60 P X S60 L35@65 R35@65 S50 M S15 "
                           "G18^1:4.5 S60 Tcity N140 P S50 R90@60/8 C S40 L90@60/8 O S50 U150^-9.5 P A "
                           "S60 Thighway L40@140 S287"},  // 17: 2003 m
    {12, T::snow, false, "S90 R35@130 S60 C L150@50/9 P U150^9.5 S60 R30@65 L30@65 X S60 Twater W180 P "
                         "S40 M S15 G20^1:4.5 S60 C R120@58/9 U150^-9.5 P O S60 Thighway L45@120/5 S80 "
                         "R45@120/5 S385"},  // 18: 2023 m
    {11, T::water, true, "S30 K130 S140 L35@130 W180 P C R160@48/9 S60 U160^10 X S50 L30@60 R30@60 P "
                         "Tdesert S50 M S15 G20^1:4.5 S60 U160^-10 C L120@55/9 P O S60 R35@65 L35@65 S60 "
                         "Tcity N120 S382"},  // 19: 2042 m
    {11, T::city, false, "S60 H S150 R30@120 N140 P L30@120 D S60 C R100@52/9 S40 L100@52/9 U160^10 X S50 P "
                         "Tsnow S60 M S15 G20^1:4.5 S60 U160^-10 C R150@48/9 P O S60 L30@60 R30@60 A S60 "
                         "Thighway L40@140 S349"},  // 20: 2062 m
    {12, T::highway, false, "S120 C L50@120/6 S60 R50@120/6 P U160^10 X Tdesert S60 C L150@48/10 S60 M "
                            "S15 G20^1:4.5 S60 P R30@60 L30@60 O U160^-10 S60 Tcity N140 P S50 C "
                            "R120@55/9 S60 A L40@140 S421"},  // 21: 2081 m
    {11, T::snow, false, "S80 L40@140 S60 C R170@46/10 P U170^10 S60 X L35@60 R35@60 S50 Twater W200 P M "
                         "S15 G22^1:4.5 S60 C L120@55/9 U170^-10 P O S60 Tcity N140 S60 R40@120 S60 A "
                         "Tdesert S361"},  // 22: 2101 m
    {12, T::desert, false, "S60 H S160 R40@150 U170^10 C L160@50/10 S60 P X S60 R35@65 L35@65 M S15 "
                           "G22^1:4.5 S60 Tsnow U170^-10 C R170@48/10 P O S60 L40@140 S60 Twater W200 P "
                           "S60 R40@150 S320"},  // 23: 2172 m
    {11, T::water, true, "S30 K140 S150 R40@150 W200 P C L170@48/10 S60 U170^10 X S60 L30@65 R30@65 P "
                         "Tcity N150 S50 M S15 G22^1:4.5 S60 U170^-10 C R150@52/10 P O S60 A L40@150 "
                         "Thighway S60 R40@150 S320"},  // 24: 2264 m
    {11, T::city, false, "S60 H S160 L35@150 N160 P R35@150 D S60 C L110@52/10 S40 R110@52/10 U180^10 X P "
                         "S60 Tdesert M S15 G24^1:4.5 S60 U180^-10 C L170@48/10 P O S60 R35@65 L35@65 "
                         "Tsnow S60 A R40@150 P S60 L40@150 S340"},  // 25: 2362 m
    // 26-35: chain 150, rival 120: long and fast, hairpins the AI must brake for, every feature; crests stay
    // near 7 % and the jumps are kickers, as steeper crests and gaps at 150 km/h throw the chained cars apart.
    // From 30 on they end in a run of tight bends rather than a long straight, where the fastest cars would
    // pull away from the 120 km/h rival by more than a race allows.
    {13, T::highway, false, "S160 C R40@200/6 S100 L40@200/6 P U200^9 S80 X C R120@80/10 S60 Tdesert "
                            "L30@90 R30@90 M S15 J26^1 S80 P U200^-9 C L150@70/10 S80 O X Tcity N160 P "
                            "S80 C R40@200 A S340"},  // 26: 2445 m
    {13, T::desert, false, "S60 H S180 L40@200 U200^9.5 C R150@75/10 S80 P A X S80 R30@90 L30@90 M S15 "
                           "J26^1 S80 Twater W220 P C L120@80/10 U200^-9.5 S80 O Tsnow R40@180/6 S100 P C "
                           "L40@180/6 S360"},  // 27: 2530 m
    {13, T::snow, false, "S140 R40@200 S80 C L160@70/10 P U210^10 S80 X R30@85 L30@85 Tcity N180 P S60 M "
                         "S15 J28^1 S80 C R150@75/10 U210^-10 P O S80 Thighway L40@200/6 S80 A C "
                         "R40@200/6 S407"},  // 28: 2550 m
    {12, T::water, true, "S30 K150 S170 L40@200 W240 P A C R170@68/10 S80 U210^10 X S80 L30@85 R30@85 P "
                         "Tdesert M S15 J28^1 S80 U210^-10 C L150@72/10 P O S80 Tcity N180 S80 C R40@200 "
                         "S380"},  // 29: 2622 m
    {12, T::city, false, "S60 H S180 R40@200 N200 P L40@200 D S80 C R120@70/10 S60 L120@70/10 U210^10 X P "
                         "S80 Tsnow M S15 J28^1 S80 U210^-10 C R170@66/10 P O S80 L30@85 R30@85 A C "
                         "Twater W220 S80 C L100@62/10 S60 R30@80 S260"},  // 30: 2970 m
    {12, T::highway, false, "S170 C L45@200/6 S90 R45@200/6 P U220^10.5 X Tsnow S80 C L170@66/10 S80 M "
                            "S15 J30^1 S80 P R30@85 L30@85 O U220^-10.5 Tcity N200 P S60 C R150@72/10 S80 "
                            "A Tdesert C L60@110/6 S120 C R100@60/10 S60 O S60 L45@90 S300"},  // 31: 2989 m
    {12, T::snow, false, "S100 L40@200 S80 C R180@64/10 P U220^10.5 S80 X L35@85 R35@85 Twater W260 P M "
                         "S15 J30^1 S80 C L150@72/10 U220^-10.5 P O S80 Tcity N200 S80 R40@200 A Tdesert "
                         "S80 C L110@58/10 S50 R30@70 L30@70 S80 X C R75@80/8 S240"},  // 32: 3008 m
    {12, T::desert, false, "S60 H S190 R40@200 U220^10.5 C L180@62/10 S80 P X S80 R35@85 L35@85 M S15 "
                           "J32^1 S80 Tsnow U220^-10.5 C R170@66/10 P O S80 L40@200 Twater W260 P S80 "
                           "Tcity N180 C R80@66/9 S50 L35@75 R35@75 S60 C L90@60/10 S240"},  // 33: 3027 m
    {12, T::water, true, "S30 K160 S180 R40@200 W260 P C L180@62/10 S80 U230^10 X S80 L30@85 R30@85 P "
                         "Tcity N200 S60 M S15 J32^1 S80 U230^-10 C R170@66/10 P O S80 A Tsnow L40@200 "
                         "Thighway S80 C R95@60/10 S60 L40@80 R40@80 S60 C L60@85/8 S220"},  // 34: 3046 m
    {12, T::city, false, "S60 H S190 L40@200 N220 P R40@200 D S80 C L130@66/10 S60 R130@66/10 U230^10 X P "
                         "S80 Tdesert M S15 J34^1 S80 U230^-10 C L180@62/10 P O S80 R35@85 L35@85 Tsnow "
                         "S80 A R60@110/6 P Twater W200 C L70@90/8 S60 C R90@62/10 S50 L90@62/10 S60 C R60@70/8 S70"},  // 35: 3276 m
}};
// clang-format on

}  // namespace

// Hands out the table itself, not a copy, so the reference holds for the whole run. Row 0 is
// course 1. The array's size is fixed by kLevelCount: a row too many stops the build, but a
// missing one is silently filled with default values at the end.
const std::array<CourseRow, kLevelCount>& CourseTable() { return kCourses; }

// Asks for the top speed with both values of the flag and keeps the lower, in km/h. Timing by the
// slower one gives the longer driving time, so the allowance fits either case: of 95 and 85, 85
// counts.
float SlowerAiSpeed(int levelNumber) {
  return std::min(GameManager::AiTopSpeed(false, levelNumber), GameManager::AiTopSpeed(true, levelNumber));
}

namespace {

// At 8.829 m/s^2 a bend of radius 48 m is taken at sqrt(8.829 * 48) = 20.6 m/s, about 74 km/h. For
// a car with a top speed of 120 km/h, bends tighter than about 126 m cost time. Raising this value
// shortens the allowance of winding courses.
constexpr float kCornering = 0.9f * 9.81f;  // m/s^2 the path followers corner at

// Both overloads finish here, so a change to the margins reaches them alike.
float Allowance(float driving) {
  // The share grows with the driving time alone, while the countdown and the fixed margin are
  // added once. Rounding up comes last, so no fraction of a second is lost: with a share of 0.1
  // and 10 fixed seconds, 60.5 s of driving gives 76.55 and so 77.
  return std::ceil(driving + kCountdownSeconds + kMarginSeconds + kMarginShare * driving);
}

}  // namespace

// An estimate for when only the length is known: the whole way at top speed, bends ignored. At 90
// km/h, which is 25 m/s, 1000 m count as 40 s of driving. Bends can only add to that, so the
// overload that takes the line gives at least as much for the same distance.
float CourseAllowance(int levelNumber, float lengthMetres) {
  return Allowance(lengthMetres / (SlowerAiSpeed(levelNumber) / 3.6f));
}

// Sums the time over each stretch between neighbouring samples, at top speed or at the speed its
// bend permits, whichever is lower. Speed jumps from one stretch to the next; speeding up, braking
// and slopes are not modelled, so only the margins leave room for them.
float CourseAllowance(int levelNumber, const CourseLine& line) {
  float top = SlowerAiSpeed(levelNumber) / 3.6f;
  float driving = 0;
  // Starting at 1 gives every stretch a sample before it. With fewer than two samples the loop
  // doesn't run, and the countdown and fixed margin remain.
  for (size_t i = 1; i < line.samples.size(); ++i) {
    const LineSample& a = line.samples[i - 1];
    const LineSample& b = line.samples[i];
    // Road before distance 0 or past the finish isn't raced, so stretches wholly outside are left
    // out.
    if (b.distance <= 0 || a.distance >= line.finish) continue;
    // A stretch across either end counts only with its inner part: from -2 to 3 m, 3 m are timed.
    float step = std::min(b.distance, line.finish) - std::max(a.distance, 0.0f);
    // Headings are in degrees and subtracted as they stand, so they must run on through a full
    // turn without wrapping at 360.
    float turn = std::fabs(b.heading - a.heading) * tr::kDegToRad;
    // Arc length over angle, using the unclipped length because the turn belongs to the whole
    // stretch: 5 degrees over 5 m is 0.0873 rad, a radius of 57.3 m. On a straight the huge radius
    // avoids dividing by zero and lets the top speed win below.
    float radius = turn > 1e-4f ? (b.distance - a.distance) / turn : 1e9f;
    // The cornering speed follows from v * v / radius = kCornering. For the 57.3 m bend that is
    // 22.5 m/s, so its 5 m take 0.22 s if the top speed is higher.
    driving += step / std::min(top, std::sqrt(kCornering * radius));
  }
  return Allowance(driving);
}

}  // namespace content
