#pragma once
// The UI font: a TrueType file from the system (DejaVu Sans by default)
// rendered by FreeType into one alpha atlas at a few pixel sizes; text picks
// the nearest size at or above what it needs and scales it, so it stays crisp
// at any window size. Characters the atlas lacks draw as '?'.
//
// Font files are untrusted input (a truncated or scribbled file is a real
// case): FreeType validates them as it reads, every glyph it refuses counts
// as missing, and a font without the basic Latin letters is refused whole.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tr {

struct GlyphQuad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the pen, y down from the baseline
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates
  float advance = 0;
};

class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  bool Load(const std::string& path, std::string& error);
  // The first of `paths` that loads; `error` lists why each one failed.
  bool LoadFirst(const std::vector<std::string>& paths, std::string& error);
  // `preferred`, then every other TrueType or OpenType file installed under
  // /usr/share/fonts, in name order.
  static std::vector<std::string> Candidates(const std::string& preferred = kDefaultPath);
  bool loaded() const { return !atlas_.empty(); }

  // The glyph scaled to pixelSize (an em), or the '?' glyph.
  GlyphQuad Glyph(char32_t codepoint, float pixelSize) const;
  float Ascent(float pixelSize) const { return ascent_ * pixelSize; }
  float Descent(float pixelSize) const { return descent_ * pixelSize; }  // positive, below the baseline
  float LineHeight(float pixelSize) const { return (ascent_ + descent_ + lineGap_) * pixelSize; }
  float Advance(char32_t codepoint, float pixelSize) const { return Glyph(codepoint, pixelSize).advance; }

  int atlasWidth() const { return atlasWidth_; }
  int atlasHeight() const { return atlasHeight_; }
  const std::vector<unsigned char>& atlas() const { return atlas_; }
  // Atlas coordinates inside a block of full coverage: plain widgets drawn from
  // the atlas there come out in their own colour and batch with the text.
  static float SolidU();
  static float SolidV();

  // One glyph at a bake size, as the atlas holds it.
  struct Packed {
    float x0, y0, x1, y1;  // at the bake size
    float u0, v0, u1, v1;
    float advance;
    bool present;  // false: the font has no usable glyph for it
  };

 private:
  int BakeFor(float pixelSize) const;
  void Clear();
  int IndexOf(char32_t codepoint) const;

  std::vector<char32_t> codepoints_;           // sorted
  std::vector<std::vector<Packed>> glyphs_;    // per bake size, per codepoint
  std::vector<float> bakeSizes_;
  std::vector<unsigned char> atlas_;
  int atlasWidth_ = 0;
  int atlasHeight_ = 0;
  float ascent_ = 0.8f, descent_ = 0.2f, lineGap_ = 0;  // per pixel of em
  int fallback_ = -1;
};

// The widgets' font as a window opens: the first candidate that loads, and why
// any before it failed. FreeType's work alone, with a FreeType of its own, so
// it is made on another thread while the window and its GL driver open; only
// the atlas's upload waits for the GL context.
struct LoadedFont {
  Font font;          // loaded() when one of the candidates was
  std::string error;  // why those before it (or all) failed
};
LoadedFont LoadWidgetFont();

// Reads one UTF-8 character at `at`, moving past it; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, size_t& at);

}  // namespace tr
