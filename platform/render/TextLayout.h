#pragma once
// Places a label's characters in its rectangle: words wrap at the rectangle's
// width (a word wider than it breaks anywhere), newlines break lines, the
// block is aligned by the label's anchor, and best fit shrinks the size until
// the block fits. Works in reused buffers, so laying out every frame
// allocates nothing.
#include <string_view>
#include <vector>

#include "platform/render/Font.h"
#include "platform/ui/Rect.h"

namespace tr {

struct PlacedGlyph {
  float x0, y0, x1, y1;  // screen pixels, origin bottom left
  float u0, v0, u1, v1;
};

struct TextStyle {
  float pixelSize = 14;
  float minPixelSize = 10;
  bool bestFit = false;
  int horizontal = 0;  // 0 left, 1 centre, 2 right
  int vertical = 0;    // 0 top, 1 middle, 2 bottom
};

class TextLayout {
 public:
  explicit TextLayout(const Font& font) : font_(font) {}

  // Lays the text out; glyphs() then holds the result. Returns the size used.
  float Place(std::string_view text, Rect box, const TextStyle& style);
  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  // The caret's x after the last character, and its line's baseline (after Place).
  float caretX() const { return caretX_; }
  float caretBaseline() const { return caretBaseline_; }
  // Width of one line of text at that size, ignoring wrapping.
  float Width(std::string_view text, float pixelSize) const;

 private:
  struct Line {
    size_t begin, end;
    float width;
  };
  void Wrap(std::string_view text, float pixelSize, float maxWidth);
  bool Fits(float pixelSize, Rect box) const;

  const Font& font_;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> glyphs_;
  float caretX_ = 0;
  float caretBaseline_ = 0;
};

}  // namespace tr
