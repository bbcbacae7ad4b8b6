// Sounds kept in the data folder read back exactly; a file of another
// version or rate, cut short or full of rubbish is refused (and made again
// by the caller), never played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/audio/SoundCache.h"
#include "platform/core/DataFolder.h"

namespace {

// Writes a short sound into a temporary data folder, then reads it back either untouched or after
// one kind of damage. A good file must return the same samples, and each damaged or mismatched one
// must make the read return false.
constexpr int kRate = 44100;

class SoundCacheTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return folder.Path() / "sounds" / "engine.snd"; }
  tr::TempDataFolder folder;
  // Covers silence and both extremes, with values that a float holds exactly, so the read can be
  // compared with ==.
  std::vector<float> samples{0.0f, 0.5f, -0.25f, 1.0f, -1.0f};
};

TEST_F(SoundCacheTest, AKeptSoundReadsBackExactly) {
  ASSERT_TRUE(tr::WriteCachedSound(File(), kRate, samples));
  std::vector<float> back;
  ASSERT_TRUE(tr::ReadCachedSound(File(), kRate, back));
  EXPECT_EQ(back, samples);
}

TEST_F(SoundCacheTest, DamagedOrStaleFilesAreRefused) {
  struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path&)> apply;
    // The rate asked for when reading. In the "another rate" case the file stays intact and only
    // this differs from what was written.
    int rate;
  };
  const Damage cases[] = {
      {"missing", [](const std::filesystem::path& f) { std::filesystem::remove(f); }, kRate},
      {"another rate", [](const std::filesystem::path&) {}, 22050},
      {"cut short", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 30); }, kRate},
      {"rubbish", [](const std::filesystem::path& f) { std::ofstream(f, std::ios::trunc) << "not a sound at all"; }, kRate},
      {"another version",
       [](const std::filesystem::path& f) {
         // Opening for both reading and writing keeps the rest of the file, so the version is the
         // only thing changed.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         // Must match where the writer puts the version; if the header layout changes, this offset
         // has to change with it.
         io.seekp(8);
         unsigned old = tr::kSoundVersion - 1;
         io.write(reinterpret_cast<const char*>(&old), sizeof old);
       },
       kRate},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.name);
    // Written anew for each case, because the previous one left its damage on disk.
    ASSERT_TRUE(tr::WriteCachedSound(File(), kRate, samples));
    damage.apply(File());
    std::vector<float> back;
    EXPECT_FALSE(tr::ReadCachedSound(File(), damage.rate, back));
    // A damaged file must not hand back all five samples; the other-rate case is exempt, as its
    // file is whole.
    EXPECT_TRUE(back.empty() || back.size() != samples.size() || damage.rate != kRate);
  }
}

}  // namespace
