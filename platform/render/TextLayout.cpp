/*
 * Breaks text into lines that fit a width, then turns the lines into glyph quads in screen pixels,
 * y growing upwards. Place drives it: best fit first searches for a size by wrapping and
 * measuring, then the text is wrapped once more at the chosen size and positioned. The line and
 * glyph buffers are overwritten by each Place, so read the glyphs and caret before laying out
 * another text.
 */
#include "platform/render/TextLayout.h"

#include <cmath>

namespace tr {

float TextLayout::Width(std::string_view text, float pixelSize) const {
  float width = 0;
  for (size_t at = 0; at < text.size();) width += font_.Advance(NextCodepoint(text, at), pixelSize);
  return width;
}

void TextLayout::Wrap(std::string_view text, float pixelSize, float maxWidth) {
  lines_.clear();
  size_t lineStart = 0, breakAt = 0, resumeAt = 0;
  bool haveBreak = false;
  float width = 0, widthBeforeBreak = 0, widthThroughBreak = 0;
  for (size_t at = 0; at < text.size();) {
    size_t here = at;
    char32_t c = NextCodepoint(text, at);
    if (c == U'\n') {
      lines_.push_back({lineStart, here, width});
      lineStart = at;
      width = 0;
      haveBreak = false;
      continue;
    }
    float advance = font_.Advance(c, pixelSize);
    // A space may hang past the edge, and a line keeps at least one character, so a very narrow
    // box still makes progress. With 10-pixel characters and a width of 40, "aa bb" overflows at
    // the last b: "aa" closes with width 20, and 40 - 30 leaves 10 for the b carried over.
    if (width + advance > maxWidth + 0.5f && here > lineStart && c != U' ') {
      if (haveBreak) {
        lines_.push_back({lineStart, breakAt, widthBeforeBreak});
        lineStart = resumeAt;
        width -= widthThroughBreak;
      } else {
        lines_.push_back({lineStart, here, width});
        lineStart = here;
        width = 0;
      }
      haveBreak = false;
    }
    if (c == U' ') {
      breakAt = here;
      resumeAt = at;
      widthBeforeBreak = width;
      widthThroughBreak = width + advance;
      haveBreak = true;
    }
    width += advance;
  }
  // Runs for empty text too, so there is at least one line and the caret gets a position.
  lines_.push_back({lineStart, text.size(), width});
}

bool TextLayout::Fits(float pixelSize, Rect box) const {
  for (const Line& line : lines_) {
    if (line.width > box.width + 0.5f) return false;
  }
  return static_cast<float>(lines_.size()) * font_.LineHeight(pixelSize) <= box.height + 0.5f;
}

float TextLayout::Place(std::string_view text, Rect box, const TextStyle& style) {
  float size = std::max(style.pixelSize, 1.0f);
  if (style.bestFit) {
    // The largest whole size between the minimum and the label's own that fits.
    int low = static_cast<int>(std::max(1.0f, std::min(style.minPixelSize, size))), high = static_cast<int>(size);
    while (low < high) {
      // Rounding up guarantees progress when the bounds are neighbours: 13 and 14 try 14. The
      // minimum is used untested, even if it overflows.
      int mid = (low + high + 1) / 2;
      Wrap(text, static_cast<float>(mid), box.width);
      if (Fits(static_cast<float>(mid), box)) low = mid;
      else high = mid - 1;
    }
    size = static_cast<float>(low);
  }
  Wrap(text, size, box.width);
  glyphs_.clear();
  float lineHeight = font_.LineHeight(size);
  float block = static_cast<float>(lines_.size()) * lineHeight;
  float top = box.y + box.height;
  if (style.vertical == 1) top = box.y + (box.height + block) * 0.5f;
  if (style.vertical == 2) top = box.y + block;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    float baseline = std::round(top - font_.Ascent(size) - static_cast<float>(i) * lineHeight);
    float pen = box.x;
    if (style.horizontal == 1) pen = box.x + (box.width - line.width) * 0.5f;
    if (style.horizontal == 2) pen = box.x + box.width - line.width;
    pen = std::round(pen);
    for (size_t at = line.begin; at < line.end;) {
      GlyphQuad q = font_.Glyph(NextCodepoint(text, at), size);
      if (q.x1 > q.x0) glyphs_.push_back({pen + q.x0, baseline - q.y1, pen + q.x1, baseline - q.y0, q.u0, q.v1, q.u1, q.v0});
      pen += q.advance;
    }
    caretX_ = pen;
    caretBaseline_ = baseline;
  }
  return size;
}

}  // namespace tr
