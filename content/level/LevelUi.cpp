/*
 * Creates the event system and the canvas, then runs the screen builders in drawing order.
 * Builders given the level store what they make in it; the canvas, timer label, map icons and name
 * label go back to the caller in LevelUi.
 */
#include "content/level/LevelUi.h"

#include "content/level/LevelUiParts.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace content {

LevelUi BuildLevelUi(tr::World& world, GameManager& level, DravoCameraView* cameraView) {
  world.CreateObject("EventSystem")->AddComponent<tr::EventSystem>();
  LevelUi ui;
  ui.canvas = world.CreateObject("Canvas");
  ui.canvas->AddComponent<tr::Canvas>();
  // Later siblings draw on top: play screen, start screens, popups, then overlays.
  BuildTouchRegion(world, *ui.canvas);
  ui.timerLabel = levelui::BuildHud(world, *ui.canvas, level, cameraView);
  ui.mapIcons = BuildMinimap(world, *ui.canvas);
  ui.nameLabel = levelui::BuildNameLabel(world, *ui.canvas);
  levelui::BuildStartScreens(world, *ui.canvas, level);
  levelui::BuildPopups(world, *ui.canvas, level);
  levelui::BuildOverlays(world, *ui.canvas, level);
  return ui;
}

}  // namespace content
