#pragma once
// The pieces BuildLevelUi puts together, each filling the level controller's
// references to what it builds. Internal to the level screens.
namespace tr {
class Object;
class Text;
class World;
}  // namespace tr

class DravoCameraView;
class GameManager;

namespace content::levelui {

// Timer, warning, coins, pause and camera buttons, race-progress bar and the
// driving controls root; returns the timer label.
// The player's name over the car; the player's watcher moves it.
tr::Text* BuildNameLabel(tr::World& world, tr::Object& canvas);
tr::Text* BuildHud(tr::World& world, tr::Object& canvas, GameManager& level, DravoCameraView* cameraView);
// Countdown text, first-run help and the two instruction panels.
void BuildStartScreens(tr::World& world, tr::Object& canvas, GameManager& level);
// Pause, level-complete, pre-fail and level-fail popups, in that drawing order.
void BuildPopups(tr::World& world, tr::Object& canvas, GameManager& level);
// The celebration bursts with their LCEffect, loading overlay and screen fader.
void BuildOverlays(tr::World& world, tr::Object& canvas, GameManager& level);

}  // namespace content::levelui
