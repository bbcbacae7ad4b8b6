// The designer's course table: every piece reads, courses grow with the
// level, keep their save points, never bend tighter than the level's AI
// speeds allow, and the allowance follows its documented rule. A piece
// that cannot be read is left out with a log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "content/level/CourseLine.h"
#include "content/level/CourseTable.h"
#include "game/level/GameManager.h"

namespace {

using content::CourseTable;
using content::PieceKind;

// Counts the whitespace-separated words of a course string. ParsePieces leaves out what it cannot
// read, so a parsed list shorter than this count gives away a bad piece.
int Tokens(const char* text) {
  std::istringstream in(text);
  int count = 0;
  for (std::string token; in >> token;) ++count;
  return count;
}

TEST(CourseTableTest, EveryPieceOfEveryLevelReads) {
  for (int level = 1; level <= content::kLevelCount; ++level) {
    // Levels count from 1, the table's rows from 0.
    const content::CourseRow& row = CourseTable()[level - 1];
    EXPECT_EQ(static_cast<int>(content::ParsePieces(row.pieces, level).size()), Tokens(row.pieces)) << level;
    EXPECT_GE(row.width, 10) << level;
  }
}

TEST(CourseTableTest, CoursesGrowLongerAndKeepSavePointsWithinTheCourse) {
  // Starting at 0 makes level 1 prove a positive length too. After the loop this holds the last
  // finish, the longest if growth held, so one upper bound covers the whole table.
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

// Neither AI vehicle has to brake for a bend: the path followers corner at up to 0.9 g.
TEST(CourseTableTest, BendsAreWideEnoughForBothAiTopSpeeds) {
  for (int level = 1; level <= content::kLevelCount; ++level) {
    float fastest = std::max(GameManager::AiTopSpeed(false, level), GameManager::AiTopSpeed(true, level));
    for (const content::CoursePiece& piece : content::ParsePieces(CourseTable()[level - 1].pieces, level)) {
      if (piece.kind != PieceKind::Curve) continue;
      // Radius is arc length over the angle in radians; fabs makes bends to either side positive.
      // R90@100 is 157.08 m long, and 157.08 / 1.5708 gives 100 again.
      float radius = piece.length / (std::fabs(piece.turn) * tr::kDegToRad);
      // The cornering limit sqrt(a * r) is in m/s, and 3.6 turns it into km/h. A 100 m radius
      // allows 29.7 m/s, about 107 km/h: enough for an AI at 100, not for one at 120, which needs
      // about 126 m.
      EXPECT_GE(std::sqrt(0.9f * 9.81f * radius) * 3.6f, fastest) << "level " << level << " radius " << radius;
    }
  }
}

TEST(CourseAllowanceTest, UsesTheSlowerAiSpeedThenAddsCountdownAndMargin) {
  struct Case {
    int level;
    float slower;  // km/h
  };
  for (Case c : {Case{1, 40}, Case{8, 72}, Case{16, 85}, Case{25, 100}, Case{26, 120}, Case{35, 120}}) {
    EXPECT_EQ(content::SlowerAiSpeed(c.level), c.slower) << c.level;
    float driving = 1000 / (c.slower / 3.6f);
    // At level 25, 1000 m at 100 km/h takes 36 s; 36 * 1.1 + 15 = 54.6, rounded up to 55.
    EXPECT_EQ(content::CourseAllowance(c.level, 1000), std::ceil(driving * 1.1f + 15)) << c.level;
  }
}

TEST(CoursePieceTest, UnreadablePiecesAreLeftOutAndTightBendsWidened) {
  // Each string is a single piece, so an empty result means that very piece was refused: "S" lacks
  // its length, "S12m" has a letter left over.
  for (const char* bad : {"X12", "S-5", "S", "R30", "L0@100", "R30@-5", "U100^50", "J10^0", "P3", "S12m"}) {
    EXPECT_TRUE(content::ParsePieces(bad, 1).empty()) << bad;
  }
  // X1 is dropped without stopping the parse, so the bend moves up to index 1.
  auto pieces = content::ParsePieces("S100 X1 R90@10 P", 1);
  ASSERT_EQ(pieces.size(), 3u);
  // The radius of 10 is raised to kMinRadius and the length follows as a quarter circle of it; the
  // 90 degree turn stays.
  EXPECT_NEAR(pieces[1].length, content::kMinRadius * std::numbers::pi_v<float> / 2, 1e-3f);
  EXPECT_EQ(pieces[1].turn, 90);
  EXPECT_EQ(pieces[2].kind, PieceKind::SavePoint);
}

TEST(CourseLineTest, BendsTurnOnTheirArcAndSlopesReachTheirRise) {
  content::CourseLine line = content::LayCourse(content::ParsePieces("S100 R90@100 U100^5 P S50", 1));
  const float bend = 100 * std::numbers::pi_v<float> / 2;
  // The bend starts at z = 100 heading along +z; a quarter circle of radius 100 then ends at x =
  // 100, z = 200, heading along +x.
  content::LineSample end = line.At(100 + bend);
  EXPECT_NEAR(end.position.x, 100, 0.2f);
  EXPECT_NEAR(end.position.z, 200, 0.2f);
  EXPECT_NEAR(end.heading, 90, 0.01f);
  EXPECT_NEAR(line.At(100 + bend + 100).position.y, 5, 1e-3f);
  EXPECT_NEAR(line.At(100 + bend + 100).position.x, 200, 0.3f);
  ASSERT_EQ(line.savePoints.size(), 1u);
  // P takes up no length: it marks 100 + 157.08 + 100 = 357.08 m, where the slope ends.
  EXPECT_NEAR(line.savePoints[0], 200 + bend, 1e-2f);
  EXPECT_NEAR(line.finish, 250 + bend, 1e-2f);
  EXPECT_FLOAT_EQ(line.Begin(), -content::kLeadIn);
  EXPECT_NEAR(line.End(), line.finish + content::kRunOut, 1e-2f);
  // Spacing is checked on the ground plane only, leaving height out, and starts at 1 because each
  // sample is compared with the one before.
  for (size_t i = 1; i < line.samples.size(); ++i) {
    tr::Vec3 step = line.samples[i].position - line.samples[i - 1].position;
    EXPECT_LE(std::hypot(step.x, step.z), content::kSampleStep + 1e-3f) << "samples " << i - 1 << " and " << i;
  }
}

}  // namespace
