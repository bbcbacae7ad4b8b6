/*
 * Gathers the clips a scene can play into a table indexed by sound slot and gives it to a new
 * player component on the holder. Scenes differ only in the music clip.
 */
#include "content/SoundTable.h"

#include "game/state/AudioClipManager.h"
#include "game/state/SoundSlots.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"

namespace content {

std::vector<const tr::AudioClip*> SceneSoundTable(const std::string& musicClip) {
  using namespace SoundSlots;
  tr::AssetLibrary& assets = tr::AssetLibrary::Get();
  // Full size and null from the start, so an unassigned slot reads as null, not past the end.
  std::vector<const tr::AudioClip*> table(kSoundSlotCount, nullptr);
  table[kSoundMusic] = assets.Clip(musicClip);
  table[kSoundStep] = assets.Clip("select");
  table[kSoundClick] = assets.Clip("click");
  table[kSoundFailed] = assets.Clip("fail");
  table[kSoundSavePoint] = assets.Clip("savepoint");
  table[kSoundComplete] = assets.Clip("complete");
  table[kSoundDoorOpen] = assets.Clip("door_open");
  table[kSoundDoorClose] = assets.Clip("door_close");
  return table;
}

void AddSoundPlayer(tr::Object& holder, const std::string& musicClip) {
  holder.AddComponent<AudioClipManager>()->Sounds = SceneSoundTable(musicClip);
}

}  // namespace content
