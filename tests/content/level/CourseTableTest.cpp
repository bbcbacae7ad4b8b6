// The designer's course table: every piece reads, courses grow with the
// level, keep their save points, never bend tighter than the level's AI
// speeds allow, and the allowance follows its documented rule. A piece
// that cannot be read is left out with a log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <sstream>
#include <string>

#include "content/level/CourseLine.h"
#include "content/level/CourseTable.h"
#include "game/level/GameManager.h"

namespace {

using content::CourseTable;
using content::PieceKind;

int Tokens(const char* text) {
  std::istringstream in(text);
  int count = 0;
  for (std::string token; in >> token;) ++count;
  return count;
}

TEST(CourseTableTest, EveryPieceOfEveryLevelReads) {
  for (int level = 1; level <= content::kLevelCount; ++level) {
    const content::CourseRow& row = CourseTable()[level - 1];
    EXPECT_EQ(static_cast<int>(content::ParsePieces(row.pieces, level).size()), Tokens(row.pieces)) << level;
    EXPECT_GE(row.width, 10) << level;
  }
}

TEST(CourseTableTest, CoursesGrowLongerAndKeepSavePointsWithinTheCourse) {
  float previous = 0;
  for (int level = 1; level <= content::kLevelCount; ++level) {
    content::CourseLine line = content::LayCourse(content::ParsePieces(CourseTable()[level - 1].pieces, level));
    EXPECT_GT(line.finish, previous) << "level " << level << " is no longer than the one before";
    previous = line.finish;
    if (level >= 3) {
      EXPECT_GE(line.savePoints.size(), 2u) << level;
    }
    for (float at : line.savePoints) {
      EXPECT_GT(at, 0) << level;
      EXPECT_LT(at, line.finish) << level;
    }
  }
  EXPECT_LT(previous, 4000) << "the last course should stay a few minutes' drive";
}

// What makes a course harder, measured from its laid line, band by band of
// five levels: the tightest bend, how fast a chained car climbs its steepest
// crest (gradient times the chain's speed: the fast levels keep gentler
// crests), how many features (jumps, gaps, hairpins, themes, hazards) it has.
struct Difficulty {
  float tightest = 1e9f;  // metres of radius
  float steepest = 0;     // rise per metre
  float climb = 0;        // steepest x the chained AI's speed, km/h upwards
  int features = 0;
};

Difficulty Measure(int level) {
  Difficulty d;
  const char* pieces = CourseTable()[level - 1].pieces;
  content::CourseLine line = content::LayCourse(content::ParsePieces(pieces, level));
  for (const content::CoursePiece& piece : content::ParsePieces(pieces, level)) {
    if (piece.kind == PieceKind::Curve) {
      float radius = piece.length / (std::fabs(piece.turn) * tr::kDegToRad);
      d.tightest = std::min(d.tightest, radius);
      if (std::fabs(piece.turn) >= 90) ++d.features;
    }
  }
  for (size_t i = 1; i < line.samples.size(); ++i) {
    float run = line.samples[i].distance - line.samples[i - 1].distance;
    if (run > 0.5f)
      d.steepest = std::max(d.steepest, std::fabs(line.samples[i].position.y - line.samples[i - 1].position.y) / run);
  }
  d.climb = d.steepest * GameManager::AiTopSpeed(false, level);
  for (const content::RampSpan& ramp : line.ramps) d.features += ramp.shape != content::RampShape::Fall;  // jumps
  d.features += static_cast<int>(line.gaps.size() + line.themeGates.size() + line.marks.size() + line.traffic.size());
  return d;
}

TEST(CourseTableTest, DifficultyRisesWithTheLevelInTheCourseItself) {
  Difficulty previous = Measure(1);
  for (int first = 1; first <= content::kLevelCount; first += 5) {
    Difficulty band;
    for (int level = first; level < first + 5; ++level) {
      Difficulty d = Measure(level);
      band.tightest = std::min(band.tightest, d.tightest);
      band.steepest = std::max(band.steepest, d.steepest);
      band.climb = std::max(band.climb, d.climb);
      band.features += d.features;
    }
    if (first > 1) {
      EXPECT_GE(band.features, previous.features) << "levels " << first << "-" << first + 4;
      EXPECT_GE(band.climb + 0.2f, previous.climb) << "levels " << first << "-" << first + 4;
    }
    previous = band;
  }
  EXPECT_GE(Measure(35).steepest, 0.06f);
  EXPECT_LE(Measure(35).steepest, 0.105f) << "gradients stay near 10 %";
  EXPECT_LT(Measure(20).tightest, 50) << "the later courses have hairpins";
  EXPECT_GT(Measure(1).tightest, 140) << "the first course only sweeps";
}

// Themes: every course starts in one, later courses pass through several,
// and every hazard mark stands where the notation says it may.
TEST(CourseTableTest, LaterCoursesPassThroughSeveralThemesAndAllFiveAreUsed) {
  std::set<content::CourseTheme> used;
  int multiTheme = 0;
  for (int level = 1; level <= content::kLevelCount; ++level) {
    const content::CourseRow& row = CourseTable()[level - 1];
    content::CourseLine line = content::LayCourse(content::ParsePieces(row.pieces, level));
    used.insert(row.theme);
    for (const content::ThemeGate& gate : line.themeGates) {
      used.insert(gate.theme);
      EXPECT_GT(gate.distance, 0) << level;
      EXPECT_LT(gate.distance, line.finish) << level;
    }
    if (level >= 16) {
      EXPECT_GE(line.themeGates.size(), 2u) << "level " << level;
    }
    multiTheme += !line.themeGates.empty();
    for (const content::Span& traffic : line.traffic) {
      EXPECT_NEAR(line.At(traffic.end()).heading, 0, 3) << "traffic on level " << level << " must run along +z";
    }
  }
  EXPECT_EQ(used.size(), 5u);
  EXPECT_GE(multiTheme, 25);
}

TEST(CourseAllowanceTest, UsesTheSlowerAiSpeedThenAddsCountdownAndMargin) {
  struct Case {
    int level;
    float slower;  // km/h
  };
  for (Case c : {Case{1, 40}, Case{8, 72}, Case{16, 85}, Case{25, 100}, Case{26, 120}, Case{35, 120}}) {
    EXPECT_EQ(content::SlowerAiSpeed(c.level), c.slower) << c.level;
    float driving = 1000 / (c.slower / 3.6f);
    EXPECT_EQ(content::CourseAllowance(c.level, 1000), std::ceil(driving * 1.1f + 15)) << c.level;
  }
}

TEST(CoursePieceTest, UnreadablePiecesAreLeftOutAndTightBendsWidened) {
  for (const char* bad : {"X12", "S-5", "S", "R30", "L0@100", "R30@-5", "U100^50", "J10^0", "P3", "S12m", "R30@100/",
                          "R30@100/20", "G10^1", "G10^1:20", "Tjungle", "Tsnow+hail", "K0", "Z"}) {
    EXPECT_TRUE(content::ParsePieces(bad, 1).empty()) << bad;
  }
  auto pieces = content::ParsePieces("S100 X1 R90@10 P", 1);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_NEAR(pieces[1].length, content::kMinRadius * std::numbers::pi_v<float> / 2, 1e-3f);
  EXPECT_EQ(pieces[1].turn, 90);
  EXPECT_EQ(pieces[2].kind, PieceKind::SavePoint);
}

TEST(CourseLineTest, BanksLeanIntoTheBendAndGapsLeaveAHoleBetweenTheirRamps) {
  content::CourseLine line =
      content::LayCourse(content::ParsePieces("S50 R90@100/8 S50 G10^1:4 W60 N40 Tcity+rain X K30", 1));
  const float bend = 100 * std::numbers::pi_v<float> / 2;
  // Mid-bend the left (outside) edge stands higher; the bank is gone at the ends.
  EXPECT_NEAR(line.At(50 + bend / 2).bank, -std::tan(8 * tr::kDegToRad), 1e-3f);
  EXPECT_NEAR(line.At(50).bank, 0, 1e-3f);
  EXPECT_NEAR(line.At(50 + bend + 10).bank, 0, 1e-6f);
  float gapStart = 100 + bend + 10;
  ASSERT_EQ(line.gaps.size(), 1u);
  EXPECT_NEAR(line.gaps[0].start, gapStart, 1e-2f);
  EXPECT_FLOAT_EQ(line.gaps[0].length, 4);
  EXPECT_FLOAT_EQ(line.gaps[0].height, 1);
  ASSERT_EQ(line.ramps.size(), 2u);
  EXPECT_EQ(line.ramps[0].shape, content::RampShape::Rise);
  EXPECT_EQ(line.ramps[1].shape, content::RampShape::Fall);
  EXPECT_NEAR(line.ramps[1].start, gapStart + 4, 1e-2f);
  ASSERT_EQ(line.bridges.size(), 1u);
  EXPECT_NEAR(line.bridges[0].start, gapStart + 14, 1e-2f);
  ASSERT_EQ(line.tunnels.size(), 1u);
  EXPECT_NEAR(line.tunnels[0].start, gapStart + 74, 1e-2f);
  ASSERT_EQ(line.themeGates.size(), 1u);
  EXPECT_EQ(line.themeGates[0].theme, content::CourseTheme::city);
  EXPECT_TRUE(line.themeGates[0].rain);
  ASSERT_EQ(line.marks.size(), 1u);
  EXPECT_EQ(line.marks[0].kind, content::MarkKind::Barrels);
  ASSERT_EQ(line.traffic.size(), 1u);
  EXPECT_FLOAT_EQ(line.traffic[0].length, 30);
  EXPECT_NEAR(line.finish, gapStart + 114, 1e-2f) << "marks, gates and traffic take no road";
}

TEST(CourseLineTest, BendsTurnOnTheirArcAndSlopesReachTheirRise) {
  content::CourseLine line = content::LayCourse(content::ParsePieces("S100 R90@100 U100^5 P S50", 1));
  const float bend = 100 * std::numbers::pi_v<float> / 2;
  content::LineSample end = line.At(100 + bend);
  EXPECT_NEAR(end.position.x, 100, 0.2f);
  EXPECT_NEAR(end.position.z, 200, 0.2f);
  EXPECT_NEAR(end.heading, 90, 0.01f);
  EXPECT_NEAR(line.At(100 + bend + 100).position.y, 5, 1e-3f);
  EXPECT_NEAR(line.At(100 + bend + 100).position.x, 200, 0.3f);
  ASSERT_EQ(line.savePoints.size(), 1u);
  EXPECT_NEAR(line.savePoints[0], 200 + bend, 1e-2f);
  EXPECT_NEAR(line.finish, 250 + bend, 1e-2f);
  EXPECT_FLOAT_EQ(line.Begin(), -content::kLeadIn);
  EXPECT_NEAR(line.End(), line.finish + content::kRunOut, 1e-2f);
  for (size_t i = 1; i < line.samples.size(); ++i) {
    tr::Vec3 step = line.samples[i].position - line.samples[i - 1].position;
    EXPECT_LE(std::hypot(step.x, step.z), content::kSampleStep + 1e-3f) << "samples " << i - 1 << " and " << i;
  }
}

}  // namespace
