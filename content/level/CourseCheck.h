#pragma once
// A designer's check of one level: plays it headless with the autopilot, in
// either mode, with the same commands a scenario script uses, and reports how
// it ended, the time left at the finish and whether the chain held.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "platform/core/Math.h"

namespace content {

struct CourseCheckResult {
  int level = 0;
  bool withoutChain = false;
  int vehicle = 0;
  int exitCode = 2;           // 0 passed, 1 failed, 2 the run itself could not be made
  std::string outcome = "not run";  // complete, AI won, chain broke, crashed, time out, undecided
  float allowance = 0;        // seconds
  float lengthMetres = 0;
  float timeLeft = 0;         // at the finish (or when it ended)
  float driveSeconds = 0;     // from the autopilot's start to the finish
  bool chainHeld = true;      // every link still jointed at the finish (chain mode)
  bool aheadOfAi = false;     // the player reached the finish first (race)
  float peakTension = 0;      // highest load on a chain link, as a share of its break force (chain)
  float margin = -1;          // seconds the rival crossed the finish after the player (race); -1: not seen
  float endMetres = 0;        // how far along the course the player's vehicle was when it ended
  tr::Vec3 endPosition;       // where that was
  float rivalMetres = 0;      // how far along the course the AI vehicle was when the check stopped
  tr::Vec3 rivalPosition;     // where that was
  bool Passed() const;
};

CourseCheckResult CheckCourse(int levelNumber, bool withoutChain, std::uint64_t seed, int vehicle = 0);
// One line: level, mode, outcome, time left of the allowance, chain or race,
// and the verdict (the check's own unless a stricter one is given).
void PrintCourseCheck(const CourseCheckResult& result, std::ostream& out);
void PrintCourseCheck(const CourseCheckResult& result, bool passed, std::ostream& out);

}  // namespace content
