/*
 * Saves and reloads sound samples as a fixed header followed by raw floats. Reading accepts a file
 * only when the whole header matches what the caller expects and every promised sample is present;
 * otherwise it returns false, and the caller has to synthesise the sound. Writing goes to a
 * temporary name first and renames at the end.
 */
#include "platform/audio/SoundCache.h"

#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"

namespace tr {

namespace {

constexpr char kMarker[8] = {'T', 'R', 'S', 'O', 'U', 'N', 'D', '1'};
// Checked before the buffer is resized, so a corrupt count cannot ask for a huge allocation; the
// limit is 26,460,000 samples, about 106 MB.
constexpr std::uint64_t kMostSamples = 44100ull * 600;  // ten minutes: anything longer is damage

// Written to disk byte for byte, so the order and size of these fields are the file format.
struct Header {
  char marker[8];
  std::uint32_t version;
  std::uint32_t rate;
  std::uint64_t count;
};

}  // namespace

bool ReadCachedSound(const std::filesystem::path& file, int sampleRate, std::vector<float>& samples) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  Header header{};
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  bool valid = in && std::memcmp(header.marker, kMarker, sizeof kMarker) == 0 && header.version == kSoundVersion &&
               header.rate == static_cast<std::uint32_t>(sampleRate) && header.count > 0 && header.count <= kMostSamples;
  if (!valid) {
    Log::Info("sound file " + file.string() + " is stale or damaged; making it again");
    return false;
  }
  samples.resize(header.count);
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(header.count * sizeof(float)));
  if (!in) {
    Log::Info("sound file " + file.string() + " is cut short; making it again");
    // Drops the partly filled buffer so the caller is not left with half a sound.
    samples.clear();
    return false;
  }
  return true;
}

bool WriteCachedSound(const std::filesystem::path& file, int sampleRate, const std::vector<float>& samples) {
  std::error_code error;
  // A failure here is not checked on its own: the file then fails to open and the test on the
  // stream below reports it.
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path partial = file;
  partial += ".part";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    Header header{};
    std::memcpy(header.marker, kMarker, sizeof kMarker);
    header.version = kSoundVersion;
    header.rate = static_cast<std::uint32_t>(sampleRate);
    header.count = samples.size();
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    if (!out) {
      Log::Warn("cannot keep the sound " + file.string() + "; it will be made again next time");
      std::filesystem::remove(partial, error);
      return false;
    }
  }
  // Renamed into place whole, so a crash mid-write never leaves a file that reads as valid.
  std::filesystem::rename(partial, file, error);
  return !error;
}

}  // namespace tr
