#pragma once
// Small steps the level's controllers share: showing and hiding optional
// scene objects, playing a clip of the scene's sound player, scene loads,
// the selected level and the reports to the ad director.
#include <string_view>

#include "game/ads/AdScript.h"
#include "game/state/SceneSteps.h"
#include "game/state/SoundSlots.h"

namespace tr {
class Component;
class Object;
}  // namespace tr

namespace SceneActions {

using SceneSteps::SetShown;
using SceneSteps::PlaySound;
// Requests the load at the end of the frame.
void LoadScene(std::string_view sceneName);
// The 1-based level picked in the menu (or moved on by the next button).
int SelectedLevel();
// Tells the ad director, when it runs, which page has just been shown.
void ReportPage(myPage page, int level);

// Pages of the ad director the level scene reports.
inline constexpr myPage kPageInGame = myPage::inGame;
inline constexpr myPage kPageLevelComplete = myPage::levelComplete;
inline constexpr myPage kPageLevelFail = myPage::levelFail;
inline constexpr myPage kPageWithoutChainLevelComplete = myPage::withoutChainLevelComplete;
inline constexpr myPage kPageWithoutChainLevelFail = myPage::withoutChainLevelFail;

// Sound clip indices.
using SoundSlots::kSoundMusic;
using SoundSlots::kSoundClick;
using SoundSlots::kSoundFailed;
using SoundSlots::kSoundSavePoint;
using SoundSlots::kSoundComplete;

}  // namespace SceneActions
