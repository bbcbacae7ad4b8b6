/*
 * Bakes one font file into a glyph atlas and answers lookups from it. Load clears the font, opens
 * the file with FreeType, and renders each codepoint at each bake size through RenderGlyph, which
 * asks ShelfPacker for room. It fills atlas_ only after the last check that can fail, and loaded()
 * tests atlas_, so a failed Load leaves the font unloaded. Glyph combines BakeFor and IndexOf to
 * find an entry, then scales it. The outer index of glyphs_ matches bakeSizes_ and the inner one
 * matches codepoints_.
 */
#include "platform/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tr {

namespace {

// Must stay in ascending order: BakeFor takes the first size that is large enough.
constexpr float kBakeSizes[] = {18, 36, 72};
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 2048;
constexpr int kSolidBlock = 4;  // texels a side of full coverage, in the atlas's bottom-right corner
// Font files past this size are not fonts anyone ships for a UI.
constexpr std::uintmax_t kMaxFontBytes = 64u << 20;
// The list must come out in ascending order, because IndexOf searches it by halves and a glyph's
// place here is its index at each bake size.
std::vector<char32_t> Codepoints() {
  std::vector<char32_t> all;
  for (char32_t c = 32; c < 127; ++c) all.push_back(c);
  for (char32_t c = 160; c < 384; ++c) all.push_back(c);  // Latin-1 and Latin Extended-A
  for (char32_t c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2190u,
                     0x2191u, 0x2192u, 0x2193u, 0x2605u, 0x2606u, 0x2713u, 0x2715u, 0xFFFDu}) {
    all.push_back(c);
  }
  return all;
}

// FreeType holds its own state per library; one for the whole load keeps the
// atlas build free of process-wide state.
struct FreeTypeLibrary {
  FreeTypeLibrary() { ok = FT_Init_FreeType(&library) == 0; }
  ~FreeTypeLibrary() {
    if (ok) FT_Done_FreeType(library);
  }
  FT_Library library = nullptr;
  bool ok = false;
};

struct FaceHandle {
  ~FaceHandle() {
    if (face) FT_Done_Face(face);
  }
  FT_Face face = nullptr;
};

// Glyphs go left to right in rows as tall as their tallest, a pixel apart.
struct ShelfPacker {
  int x = 0, y = 0, rowHeight = 0;
  bool Place(int width, int height, int& atX, int& atY) {
    if (width > kAtlasWidth || height > kAtlasHeight) return false;
    // A row that lacks room is closed: at x 2040, a glyph 20 wide would end at 2060, past 2048, so
    // it starts a new row below the tallest glyph so far.
    if (x + width > kAtlasWidth) {
      x = 0;
      y += rowHeight + 1;
      rowHeight = 0;
    }
    if (y + height > kAtlasHeight - kSolidBlock - 1) return false;  // the solid block stays clear
    atX = x;
    atY = y;
    x += width + 1;
    rowHeight = std::max(rowHeight, height);
    return true;
  }
};

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// One glyph rendered at the face's current size into the atlas; not present
// when FreeType refuses it or it comes out larger than a glyph can be.
Font::Packed RenderGlyph(FT_Face face, char32_t codepoint, float size, ShelfPacker& packer,
                         std::vector<unsigned char>& atlas) {
  Font::Packed packed{};
  FT_UInt index = FT_Get_Char_Index(face, codepoint);
  // Index 0 is the font's own missing-glyph box. Treating it as not present lets Glyph draw the
  // question mark instead.
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return packed;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  const int width = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
  const int limit = static_cast<int>(size) * 4;
  // The copy below takes one byte per pixel, which holds only for gray bitmaps. The size limit is
  // four times the bake size, 72 pixels at 18.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || width > limit || rows > limit) return packed;
  int atX = 0, atY = 0;
  if (!packer.Place(width, rows, atX, atY)) return packed;
  for (int row = 0; row < rows; ++row) {
    // Pitch is the distance in bytes between rows and may differ from the width.
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::copy_n(source, width, atlas.begin() + static_cast<std::ptrdiff_t>(atY + row) * kAtlasWidth + atX);
  }
  const auto x0 = static_cast<float>(face->glyph->bitmap_left);
  // FreeType measures the top upwards from the baseline, while quads have y pointing down: a top
  // of 14 with 18 rows spans -14 to 4.
  const auto y0 = static_cast<float>(-face->glyph->bitmap_top);
  // The advance comes in 64ths of a pixel, so 640 means 10 pixels.
  packed = {x0, y0, x0 + static_cast<float>(width), y0 + static_cast<float>(rows),
            static_cast<float>(atX) / kAtlasWidth, static_cast<float>(atY) / kAtlasHeight,
            static_cast<float>(atX + width) / kAtlasWidth, static_cast<float>(atY + rows) / kAtlasHeight,
            static_cast<float>(face->glyph->advance.x) / 64.0f, true};
  return packed;
}

}  // namespace

// Two texels in from the edge is the middle of the four-texel block, so linear filtering blends
// only fully covered texels.
float Font::SolidU() { return (kAtlasWidth - kSolidBlock * 0.5f) / kAtlasWidth; }
float Font::SolidV() { return (kAtlasHeight - kSolidBlock * 0.5f) / kAtlasHeight; }

// The caller must make sure that `at` is below text.size(). Each call moves on by at least one
// byte, so a loop over malformed text still ends.
char32_t NextCodepoint(std::string_view text, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + static_cast<size_t>(extra) > text.size()) return 0xFFFD;
  // Keeps the lead byte's payload bits. E2 82 AC has two extra bytes: E2 & 0F is 2, then 2 * 64 +
  // 2 = 130, then 130 * 64 + 44 = 8364, which is U+20AC.
  char32_t value = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    unsigned char next = byte(at);
    // The offending byte is not consumed, so the next call reads it as a possible start of a
    // character.
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    value = (value << 6) | (next & 0x3F);
    ++at;
  }
  return value;
}

void Font::Clear() {
  codepoints_.clear();
  glyphs_.clear();
  bakeSizes_.clear();
  atlas_.clear();
  atlasWidth_ = atlasHeight_ = 0;
  fallback_ = -1;
}

bool Font::Load(const std::string& path, std::string& error) {
  Clear();
  std::error_code sizeError;
  const std::uintmax_t bytes = std::filesystem::file_size(path, sizeError);
  if (sizeError || bytes == 0 || bytes > kMaxFontBytes) {
    error = "cannot read the font \"" + path + "\" (missing, empty or too large)";
    return false;
  }
  // FreeType reads from this buffer without copying it. It is declared before the library and the
  // face, so it is destroyed after them.
  const std::vector<unsigned char> data = ReadFile(path);
  FreeTypeLibrary freetype;
  FaceHandle handle;
  // A size mismatch means a short read or a file that changed after it was measured. The
  // units_per_EM test also guards the division below.
  if (!freetype.ok || data.size() != bytes ||
      FT_New_Memory_Face(freetype.library, data.data(), static_cast<FT_Long>(data.size()), 0, &handle.face) != 0 ||
      !FT_IS_SCALABLE(handle.face) || handle.face->units_per_EM == 0 ||
      FT_Select_Charmap(handle.face, FT_ENCODING_UNICODE) != 0) {
    error = "cannot read the font \"" + path + "\" (not a usable TrueType or OpenType font)";
    return false;
  }
  FT_Face face = handle.face;
  const float perEm = 1.0f / static_cast<float>(face->units_per_EM);
  ascent_ = static_cast<float>(face->ascender) * perEm;
  // FreeType's descender is normally negative, hence the sign. With 1000 units, ascender 800,
  // descender -200 and height 1100, the values are 0.8, 0.2 and a gap of 0.1.
  descent_ = static_cast<float>(-face->descender) * perEm;
  lineGap_ = std::max(0.0f, static_cast<float>(face->height) * perEm - ascent_ - descent_);

  std::vector<char32_t> codepoints = Codepoints();
  std::vector<unsigned char> atlas(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
  // One packer serves all bake sizes, so they share the atlas. A glyph that finds no room counts
  // as missing.
  ShelfPacker packer;
  std::vector<std::vector<Packed>> glyphs(std::size(kBakeSizes));
  for (size_t bake = 0; bake < std::size(kBakeSizes); ++bake) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(kBakeSizes[bake])) != 0) {
      error = "the font \"" + path + "\" cannot be drawn at " + std::to_string(static_cast<int>(kBakeSizes[bake])) + " px";
      return false;
    }
    for (char32_t c : codepoints) glyphs[bake].push_back(RenderGlyph(face, c, kBakeSizes[bake], packer, atlas));
  }
  // Stored before the letter check because IndexOf searches codepoints_.
  codepoints_ = std::move(codepoints);
  glyphs_ = std::move(glyphs);
  // A font missing the plain letters is damaged, whatever FreeType made of it.
  for (char32_t needed : U"?AZaz09") {
    // The string literal's terminating zero is part of the loop.
    if (needed == 0) continue;
    int index = IndexOf(needed);
    for (const std::vector<Packed>& size : glyphs_) {
      // The question mark must exist at each size, since Glyph falls back to it without testing
      // whether it is present.
      if (index < 0 || !size[static_cast<size_t>(index)].present) {
        Clear();
        error = "the font \"" + path + "\" lacks basic letters (damaged?)";
        return false;
      }
    }
  }
  for (int y = kAtlasHeight - kSolidBlock; y < kAtlasHeight; ++y) {
    std::fill_n(atlas.begin() + static_cast<std::ptrdiff_t>(y) * kAtlasWidth + kAtlasWidth - kSolidBlock, kSolidBlock, 255);
  }
  atlas_ = std::move(atlas);
  atlasWidth_ = kAtlasWidth;
  atlasHeight_ = kAtlasHeight;
  bakeSizes_.assign(std::begin(kBakeSizes), std::end(kBakeSizes));
  fallback_ = IndexOf(U'?');
  return true;
}

bool Font::LoadFirst(const std::vector<std::string>& paths, std::string& error) {
  error.clear();
  for (const std::string& path : paths) {
    std::string why;
    if (Load(path, why)) return true;
    error += (error.empty() ? "" : "; ") + why;
  }
  if (error.empty()) error = "no font files to try";
  return false;
}

std::vector<std::string> Font::Candidates(const std::string& preferred) {
  std::vector<std::string> others;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const std::string extension = it->path().extension().string();
    if ((extension == ".ttf" || extension == ".otf") && it->path() != preferred) others.push_back(it->path().string());
  }
  // Directory order is unspecified; sorting makes the choice repeatable. The preferred path goes
  // in afterwards so that it stays first.
  std::sort(others.begin(), others.end());
  others.insert(others.begin(), preferred);
  return others;
}

LoadedFont LoadWidgetFont() {
  LoadedFont loaded;
  // The result is not needed here: callers can ask font.loaded().
  loaded.font.LoadFirst(Font::Candidates(), loaded.error);
  return loaded;
}

int Font::IndexOf(char32_t codepoint) const {
  auto found = std::lower_bound(codepoints_.begin(), codepoints_.end(), codepoint);
  if (found == codepoints_.end() || *found != codepoint) return -1;
  return static_cast<int>(found - codepoints_.begin());
}

int Font::BakeFor(float pixelSize) const {
  for (size_t i = 0; i < bakeSizes_.size(); ++i) {
    // The 5% tolerance allows slight enlargement: 18.9 px still uses 18, while 20 px needs 19 and
    // moves to 36. Beyond the largest size, the last one is stretched.
    if (bakeSizes_[i] >= pixelSize * 0.95f) return static_cast<int>(i);
  }
  return static_cast<int>(bakeSizes_.size()) - 1;
}

GlyphQuad Font::Glyph(char32_t codepoint, float pixelSize) const {
  if (!loaded()) return {};
  int index = IndexOf(codepoint);
  int bake = BakeFor(pixelSize);
  if (index >= 0 && !glyphs_[static_cast<size_t>(bake)][static_cast<size_t>(index)].present) index = -1;
  if (index < 0) index = fallback_;
  if (index < 0) return {};
  const Packed& p = glyphs_[static_cast<size_t>(bake)][static_cast<size_t>(index)];
  // For example, 24 px drawn from the 36 px bake gives k = 2/3, so an advance of 12 becomes 8.
  float k = pixelSize / bakeSizes_[static_cast<size_t>(bake)];
  return {p.x0 * k, p.y0 * k, p.x1 * k, p.y1 * k, p.u0, p.v0, p.u1, p.v1, p.advance * k};
}

}  // namespace tr
