#pragma once
// The slots of the scene's sound clip player (AudioClipManager): the one
// list of which clip each index plays. Slot 4 has no caller and stays empty.
namespace SoundSlots {

inline constexpr int kSoundMusic = 0;  // the scene's background music
inline constexpr int kSoundStep = 1;   // a selection step in the menus
inline constexpr int kSoundClick = 2;
inline constexpr int kSoundFailed = 3;  // an attempt failed
inline constexpr int kSoundSavePoint = 5;
inline constexpr int kSoundComplete = 6;  // the level is complete
inline constexpr int kSoundDoorOpen = 7;
inline constexpr int kSoundDoorClose = 8;
inline constexpr int kSoundSlotCount = 9;

}  // namespace SoundSlots
