// Laying out labels with the real UI font: wrapping, alignment, best fit,
// and characters the font does not have.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/TextLayout.h"
#include "platform/ui/Text.h"

namespace tr {
namespace {

// The font is loaded once per suite and shared through a static. TextAnchorTest inherits this
// setup, so the font is loaded for that suite too.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(font_.Load(Font::kDefaultPath, error)) << error;
  }
  // Distinct baselines (rows) among the placed glyphs.
  static int Rows(const TextLayout& layout) {
    std::vector<float> tops;
    for (const PlacedGlyph& g : layout.glyphs()) {
      // Tops are compared, and letters on one line differ in height, so tops less than 12 apart
      // count as one row: 100 and 95 are one row, 76 is a second.
      if (std::none_of(tops.begin(), tops.end(), [&](float t) { return std::abs(t - g.y1) < 12; })) tops.push_back(g.y1);
    }
    return static_cast<int>(tops.size());
  }
  static Font font_;
};

Font TextLayoutTest::font_;

TEST_F(TextLayoutTest, WrapsAtWordsAndKeepsEveryGlyphInsideTheWidth) {
  TextLayout layout(font_);
  TextStyle style;
  style.pixelSize = 20;
  Rect box{0, 0, 150, 400};
  layout.Place("the quick brown fox jumps over the lazy dog", box, style);
  EXPECT_GE(Rows(layout), 3);
  for (const PlacedGlyph& g : layout.glyphs()) EXPECT_LE(g.x1, box.width + 1);
  // Glyphs count without the spaces: nothing is lost at a break.
  EXPECT_EQ(layout.glyphs().size(), 35u);
}

TEST_F(TextLayoutTest, NewlinesBreakAndAWordWiderThanTheBoxBreaksAnywhere) {
  TextLayout layout(font_);
  TextStyle style;
  style.pixelSize = 20;
  layout.Place("a\nb", {0, 0, 500, 200}, style);
  EXPECT_EQ(Rows(layout), 2);
  // With no space to break at, three rows are only possible if the word is split between letters.
  layout.Place("WWWWWWWWWWWWWWWWWWWW", {0, 0, 100, 400}, style);
  EXPECT_GE(Rows(layout), 3);
  for (const PlacedGlyph& g : layout.glyphs()) EXPECT_LE(g.x1, 101.0f);
}

struct AnchorCase {
  TextAnchor anchor;
  float expectX;  // where the text's middle should sit, as a fraction of the box
  float expectY;
};

class TextAnchorTest : public TextLayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(TextAnchorTest, PlacesTheBlockByTheLabelsAnchor) {
  const AnchorCase& c = GetParam();
  TextLayout layout(font_);
  TextStyle style;
  style.pixelSize = 30;
  auto anchor = static_cast<int>(c.anchor);
  // Anchors are numbered three to a row, so the remainder is the column and the quotient the row:
  // value 5 gives horizontal 2 and vertical 1.
  style.horizontal = anchor % 3;
  style.vertical = anchor / 3;
  Rect box{100, 100, 600, 300};
  layout.Place("Hi", box, style);
  ASSERT_FALSE(layout.glyphs().empty());
  // The first and last glyphs give the block's sides only because "Hi" stays on one line.
  float left = layout.glyphs().front().x0, right = layout.glyphs().back().x1;
  float bottom = 1e9f, top = -1e9f;
  for (const PlacedGlyph& g : layout.glyphs()) bottom = std::min(bottom, g.y0), top = std::max(top, g.y1);
  // The tolerance allows for the text's own size: UpperLeft expects a middle near x 100 + 600 *
  // 0.03 = 118 and y 100 + 300 * 0.93 = 379.
  EXPECT_NEAR((left + right) / 2, box.x + box.width * c.expectX, 40);
  EXPECT_NEAR((bottom + top) / 2, box.y + box.height * c.expectY, 30);
}

INSTANTIATE_TEST_SUITE_P(Anchors, TextAnchorTest,
                         ::testing::Values(AnchorCase{TextAnchor::UpperLeft, 0.03f, 0.93f},
                                           AnchorCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                           AnchorCase{TextAnchor::LowerRight, 0.97f, 0.07f}));

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFitsButNotBelowTheMinimum) {
  TextLayout layout(font_);
  TextStyle style;
  style.pixelSize = 60;
  style.minPixelSize = 10;
  style.bestFit = true;
  Rect box{0, 0, 200, 40};
  float used = layout.Place("Continue driving", box, style);
  EXPECT_LT(used, 60);
  EXPECT_GE(used, 10);
  for (const PlacedGlyph& g : layout.glyphs()) EXPECT_LE(g.x1, box.width + 1);
  EXPECT_EQ(Rows(layout), 1);
  style.minPixelSize = 50;
  // Shrinking stops at the floor, so 50 comes back; with bestFit off, the asked 60 is used
  // whatever the box.
  EXPECT_EQ(layout.Place("Continue driving", box, style), 50);
  style.bestFit = false;
  EXPECT_EQ(layout.Place("Continue driving", box, style), 60);
}

TEST_F(TextLayoutTest, MissingCharactersAndBadBytesStillDrawSomething) {
  TextLayout layout(font_);
  TextStyle style;
  layout.Place("\xE4\xB8\xAD \xFF", {0, 0, 300, 100}, style);  // a CJK character the font lacks, then a stray byte
  // The three-byte character gives one glyph, the space none and the stray byte one.
  EXPECT_EQ(layout.glyphs().size(), 2u);
  size_t at = 0;
  // NextCodepoint also moves the position past the bytes it read, here two.
  EXPECT_EQ(NextCodepoint("\xC3\xA9", at), U'\u00e9');
  EXPECT_EQ(at, 2u);
}

}  // namespace
}  // namespace tr
