#include "content/SoundTable.h"

#include "game/state/AudioClipManager.h"
#include "platform/core/Asset.h"
#include "platform/core/Object.h"

namespace content {

std::vector<const tr::AudioClip*> SceneSoundTable(const std::string& musicClip) {
  tr::AssetLibrary& assets = tr::AssetLibrary::Get();
  return {assets.Clip(musicClip),     assets.Clip("select"),     assets.Clip("click"),
          assets.Clip("fail"),        nullptr,                   assets.Clip("savepoint"),
          assets.Clip("complete"),    assets.Clip("door_open"),  assets.Clip("door_close")};
}

void AddSoundPlayer(tr::Object& holder, const std::string& musicClip) {
  holder.AddComponent<AudioClipManager>()->Sounds = SceneSoundTable(musicClip);
}

}  // namespace content
