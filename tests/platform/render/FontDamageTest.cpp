// Fonts are read from the system and may be damaged: a truncated or scribbled
// copy of the UI font is refused with a message (or, where what is left still
// reads, draws what it can), never a crash; the next installed font takes over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "platform/core/DataFolder.h"
#include "platform/render/Font.h"
#include "tests/support/FileBytes.h"

namespace tr {
namespace {
namespace fs = std::filesystem;

// Damages a copy of a real font and checks what loading makes of it. The fixture reads the default
// font, applies the case's function to the bytes, writes them to a temporary folder and hands back
// the path. One test loads that file alone and accepts either usable glyphs or a refusal; the
// other lists the intact font after it and expects a font that draws. Two plain tests cover the
// candidate list and the error text when no file loads.
struct FontDamage {
  const char* name;
  std::function<void(std::string& bytes)> damage;
};

// GoogleTest finds this by its name and prints the case's name instead of the struct's raw bytes.
void PrintTo(const FontDamage& c, std::ostream* out) { *out << c.name; }

// Stops at the end of the data, so a short file is safe to pass a long range. The fixed seed gives
// the same damage on every run.
void Scribble(std::string& bytes, size_t from, size_t count, unsigned seed) {
  std::mt19937 random(seed);
  for (size_t i = from; i < std::min(bytes.size(), from + count); ++i) bytes[i] = static_cast<char>(random());
}

class FontDamageTest : public ::testing::TestWithParam<FontDamage> {
 protected:
  std::string Damaged() {
    std::string bytes = testsupport::FileBytes(Font::kDefaultPath);
    GetParam().damage(bytes);
    const fs::path path = folder.Path() / "DejaVuSans.ttf";
    // The stream is a temporary that closes at the end of this statement, so the file is written
    // out before the path is returned.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }
  TempDataFolder folder;
};

TEST_P(FontDamageTest, IsRefusedOrDrawnNeverACrash) {
  const std::string path = Damaged();
  Font font;
  std::string error;
  if (font.Load(path, error)) {
    for (float size : {10.0f, 24.0f, 90.0f}) {
      // The loop covers the literal's whole array, so it also asks for the terminating code point
      // 0.
      for (char32_t c : U"Tether Rush ?\u00e9\u2192") EXPECT_GE(font.Glyph(c, size).advance, 0.0f);
    }
  } else {
    EXPECT_FALSE(font.loaded());
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

TEST_P(FontDamageTest, TheNextInstalledFontTakesOver) {
  const std::string path = Damaged();
  Font font;
  std::string error;
  // A damaged file that still loads may be the one chosen, so the test asks for a working glyph
  // and not for a particular file.
  ASSERT_TRUE(font.LoadFirst({path, Font::kDefaultPath}, error)) << error;
  EXPECT_TRUE(font.loaded());
  EXPECT_GT(font.Glyph(U'A', 24).advance, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, FontDamageTest,
    ::testing::Values(
        FontDamage{"Empty", [](std::string& b) { b.clear(); }},
        FontDamage{"CutTo12Bytes", [](std::string& b) { b.resize(12); }},
        FontDamage{"CutTo1KiB", [](std::string& b) { b.resize(1024); }},
        FontDamage{"CutInHalf", [](std::string& b) { b.resize(b.size() / 2); }},
        FontDamage{"CutLastByte", [](std::string& b) { b.pop_back(); }},
        FontDamage{"ScribbledTableDirectory", [](std::string& b) { Scribble(b, 12, 400, 1); }},
        FontDamage{"ScribbledGlyphData", [](std::string& b) { Scribble(b, b.size() / 3, b.size() / 10, 2); }},
        FontDamage{"ScribbledEveryKilobyte",
                   [](std::string& b) {
                     // Seeding with the offset gives each block its own pattern. The first pass,
                     // at 0, hits the file's header.
                     for (size_t at = 0; at < b.size(); at += 1024) Scribble(b, at, 8, static_cast<unsigned>(at));
                   }},
        FontDamage{"NotAFontAtAll", [](std::string& b) { b.assign(300000, 'x'); }}),
    [](const ::testing::TestParamInfo<FontDamage>& c) { return std::string(c.param.name); });

TEST(FontCandidates, TheDefaultComesFirstThenOtherInstalledFonts) {
  const std::vector<std::string> candidates = Font::Candidates();
  ASSERT_FALSE(candidates.empty());
  EXPECT_EQ(candidates.front(), Font::kDefaultPath);
  // Guards against listing the default a second time among the other installed fonts.
  EXPECT_EQ(std::count(candidates.begin(), candidates.end(), Font::kDefaultPath), 1);
}

TEST(FontCandidates, NothingThatLoadsSaysWhyForEachFile) {
  Font font;
  std::string error;
  EXPECT_FALSE(font.LoadFirst({"/nonexistent/a.ttf", "/nonexistent/b.ttf"}, error));
  EXPECT_NE(error.find("a.ttf"), std::string::npos) << error;
  // Finding both names shows that the messages add up and the last failure does not overwrite the
  // first.
  EXPECT_NE(error.find("b.ttf"), std::string::npos) << error;
}

}  // namespace
}  // namespace tr
