#pragma once
// The clip table every scene's sound clip player holds: a clip for each
// index the game plays (slot 4 has no caller and stays empty).
#include <string>
#include <vector>

namespace tr {
class AudioClip;
class Object;
}

namespace content {

// Slot 0 holds the scene's own music.
std::vector<const tr::AudioClip*> SceneSoundTable(const std::string& musicClip);
void AddSoundPlayer(tr::Object& holder, const std::string& musicClip);

}  // namespace content
