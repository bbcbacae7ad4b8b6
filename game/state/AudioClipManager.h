#pragma once
// The scene's sound clip player: interface and event sounds by index, and
// the background music in slot 0. Indices: 0 music, 1 selection step,
// 2 click, 3 attempt failed, 5 save point, 6 level complete, 7 and 8 car door.
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"

class AudioClipManager : public tr::Component {
  TR_COMPONENT(AudioClipManager)

 public:
  static AudioClipManager* _instance;
  std::vector<const tr::AudioClip*> Sounds;  // the clip table; entries may be empty

  // The cached player, or the live one of the current scene (then cached).
  static AudioClipManager* Instance();
  // Slot 0 restarts the music with the clip now in slot 0; any other slot
  // plays once at volume 1. An empty slot or an index past the table plays nothing.
  void Play(int soundIndex);
  // Puts the scene's own music in the music slot and restarts it.
  void PlayMusic(const tr::AudioClip* music);

  void Awake() override;
};
