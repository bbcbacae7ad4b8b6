#pragma once
// Steps the menu pages share: showing optional scene objects, coin labels,
// clips of the scene's sound player and the page announcements to the ad
// director, which runs only when the loader scene started it.
#include <string>

#include "game/ads/AdScript.h"
#include "game/state/SceneSteps.h"
#include "game/state/SoundSlots.h"

namespace tr {
class Component;
class Object;
class Text;
}  // namespace tr

namespace MenuSteps {

// Pages the menu scene announces to the ad director.
inline constexpr myPage kAdPageMenu = myPage::menu;
inline constexpr myPage kAdPageUpgrade = myPage::upgrade;
inline constexpr myPage kAdPageLevelSelection = myPage::levelSelection;

// Sound clip indices the menus play.
using SoundSlots::kSoundMusic;
using SoundSlots::kSoundStep;
using SoundSlots::kSoundClick;

// Optional references are skipped; clips play on the scene's sound player.
using SceneSteps::PlaySound;
using SceneSteps::SetShown;

// Writes the stored coin total, in decimal, into the label.
void ShowStoredCoins(tr::Text* label);
// Tells the ad director, when it runs, that a menu page was shown (always with level 1).
void AnnouncePage(myPage adPage);
// The scene the player is in ("MyMenuScene", "InGame"), for click events that name it.
std::string ActiveSceneName();
// Opens a link and sends an analytics progression event with one text.
void OpenLinkAndReport(const std::string& link, const std::string& status, const std::string& text);

}  // namespace MenuSteps
