#pragma once
// The synthesised sounds kept in the data folder, so a window opens without
// synthesising them again: one file a sound, checked on reading (marker,
// the synthesiser's version, rate, length). A missing, stale or damaged file
// is made again and rewritten; a folder that cannot be written only costs
// the synthesis (logged).
#include <filesystem>
#include <string_view>
#include <vector>

namespace tr {

// Bump whenever a sound's synthesis changes, so old files are made again.
inline constexpr unsigned kSoundVersion = 2;

bool ReadCachedSound(const std::filesystem::path& file, int sampleRate, std::vector<float>& samples);
bool WriteCachedSound(const std::filesystem::path& file, int sampleRate, const std::vector<float>& samples);

}  // namespace tr
