#pragma once
// The level scene's screens: the in-play HUD (timer, coins, pause, camera
// switch, race-progress bar, driving controls), the start (instruction
// panels, first-run help, countdown), the four popups, the celebration, the
// loading overlay and the screen fader, all wired into the level controller.
#include "content/level/LevelCameras.h"

namespace tr {
class Object;
class Text;
class World;
}  // namespace tr

class DravoCameraView;
class GameManager;

namespace content {

struct LevelUi {
  tr::Object* canvas = nullptr;
  tr::Text* timerLabel = nullptr;  // every level's timer writes here
  MapIcons mapIcons;               // what course objects show on the minimap
  tr::Text* nameLabel = nullptr;   // the player's name, kept over the player's vehicle
};

// Builds the canvas and its event system; the camera view's switch button
// is left out when there is no camera view.
LevelUi BuildLevelUi(tr::World& world, GameManager& level, DravoCameraView* cameraView);

}  // namespace content
