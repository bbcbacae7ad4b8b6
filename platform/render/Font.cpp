#include "platform/render/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tr {

namespace {

constexpr float kBakeSizes[] = {18, 36, 72};
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 2048;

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

}  // namespace

char32_t NextCodepoint(std::string_view text, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + static_cast<size_t>(extra) > text.size()) return 0xFFFD;
  char32_t value = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    unsigned char next = byte(at);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    value = (value << 6) | (next & 0x3F);
    ++at;
  }
  return value;
}

bool Font::Load(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
    error = "cannot read the font \"" + path + "\"" + (data.empty() ? " (missing or empty)" : " (not a TrueType font)");
    return false;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  float perEm = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
  ascent_ = static_cast<float>(ascent) * perEm;
  descent_ = static_cast<float>(-descent) * perEm;
  lineGap_ = static_cast<float>(gap) * perEm;

  codepoints_ = Codepoints();
  std::vector<int> asInts(codepoints_.begin(), codepoints_.end());
  std::vector<std::vector<stbtt_packedchar>> packed(std::size(kBakeSizes), std::vector<stbtt_packedchar>(codepoints_.size()));
  std::vector<stbtt_pack_range> ranges(std::size(kBakeSizes));
  for (size_t i = 0; i < ranges.size(); ++i) {
    ranges[i] = {};
    ranges[i].font_size = STBTT_POINT_SIZE(kBakeSizes[i]);
    ranges[i].array_of_unicode_codepoints = asInts.data();
    ranges[i].num_chars = static_cast<int>(asInts.size());
    ranges[i].chardata_for_range = packed[i].data();
  }
  atlas_.assign(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
  stbtt_pack_context pack;
  stbtt_PackBegin(&pack, atlas_.data(), kAtlasWidth, kAtlasHeight, 0, 1, nullptr);
  int ok = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
  stbtt_PackEnd(&pack);
  if (!ok) {
    atlas_.clear();
    error = "the font atlas is too small for \"" + path + "\"";
    return false;
  }
  atlasWidth_ = kAtlasWidth;
  atlasHeight_ = kAtlasHeight;
  bakeSizes_.assign(std::begin(kBakeSizes), std::end(kBakeSizes));
  glyphs_.assign(ranges.size(), {});
  for (size_t bake = 0; bake < ranges.size(); ++bake) {
    for (const stbtt_packedchar& p : packed[bake]) {
      glyphs_[bake].push_back({p.xoff, p.yoff, p.xoff2, p.yoff2, p.x0 / static_cast<float>(kAtlasWidth),
                               p.y0 / static_cast<float>(kAtlasHeight), p.x1 / static_cast<float>(kAtlasWidth),
                               p.y1 / static_cast<float>(kAtlasHeight), p.xadvance});
    }
  }
  fallback_ = IndexOf(U'?');
  return true;
}

int Font::IndexOf(char32_t codepoint) const {
  auto found = std::lower_bound(codepoints_.begin(), codepoints_.end(), codepoint);
  if (found == codepoints_.end() || *found != codepoint) return -1;
  return static_cast<int>(found - codepoints_.begin());
}

int Font::BakeFor(float pixelSize) const {
  for (size_t i = 0; i < bakeSizes_.size(); ++i) {
    if (bakeSizes_[i] >= pixelSize * 0.95f) return static_cast<int>(i);
  }
  return static_cast<int>(bakeSizes_.size()) - 1;
}

GlyphQuad Font::Glyph(char32_t codepoint, float pixelSize) const {
  if (!loaded()) return {};
  int index = IndexOf(codepoint);
  if (index < 0) index = fallback_;
  if (index < 0) return {};
  int bake = BakeFor(pixelSize);
  const Packed& p = glyphs_[static_cast<size_t>(bake)][static_cast<size_t>(index)];
  float k = pixelSize / bakeSizes_[static_cast<size_t>(bake)];
  return {p.x0 * k, p.y0 * k, p.x1 * k, p.y1 * k, p.u0, p.v0, p.u1, p.v1, p.advance * k};
}

}  // namespace tr
