#pragma once
// The game's sounds, made at start-up by the synthesiser: no sample files,
// nothing downloaded. Content refers to them by name through the asset
// library: "select", "click", "fail", "savepoint", "complete", "door_open",
// "door_close", "music_menu", "music_level", "pedal", "engine" (a one
// second loop meant to be pitched with the revs), and the driving sounds
// "tyres", "wind", "impact", "chain_clank" and "chain_snap".
#include <filesystem>
#include <string_view>
#include <vector>

namespace tr {

class AssetLibrary;

// The names above, in that order.
const std::vector<std::string_view>& GameSoundNames();
// Fills every named clip's samples (mono, 44100 Hz) and length, reading them
// from `cacheFolder` when kept there and keeping what had to be made (none: no keeping).
void SynthesizeGameSounds(AssetLibrary& assets, const std::filesystem::path& cacheFolder = {});
// One sound's samples; empty for a name that is not one of the game's.
std::vector<float> SynthesizeSound(std::string_view soundName, int sampleRate);
// The music loops, defined in GameMusic.cpp.
std::vector<float> MenuMusic(int sampleRate);
std::vector<float> LevelMusic(int sampleRate);

}  // namespace tr
