/*
 * Builds the level's extra views and the touch area that goes with them. The orbit view is a chain
 * of rig, pivot and camera, so turning the pivot swings the camera around it; the minimap is a
 * camera of its own that draws into a panel on the canvas. BuildMinimap returns inactive icon
 * templates, and ShowOnMinimap later hands one of them to each object that is to be marked.
 */
#include "content/level/LevelCameras.h"

#include <string>

#include "content/WidgetKit.h"
#include "content/level/CourseStart.h"
#include "game/camera_controls/CameraTouchMovementControl.h"
#include "game/camera_controls/FollowPlayerCam.h"
#include "game/camera_controls/MakeMapObject.h"
#include "game/camera_controls/MiniMapController.h"
#include "game/camera_controls/OrbitView.h"
#include "game/camera_controls/PlayerArrow.h"
#include "game/camera_controls/TouchRegion.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

namespace {

using levelui::At;
using levelui::Panel;

constexpr tr::Vec3 kOrbitCameraOffset{0, 0, -14};  // behind the pivot, looking at it
// Degrees of downward tilt; with the 14 m arm the camera starts about 5.2 m above the pivot and 13
// m behind it.
constexpr float kOrbitStartPitch = 22;
constexpr float kOrbitFollow = 8;   // per second: the pivot keeps close to a fast car
constexpr float kMapSize = 210;     // canvas units
constexpr float kMapHeight = 160;   // metres above the course
// The square map thus shows 180 m across 210 canvas units, about 0.86 m a unit.
constexpr float kMapHalfView = 90;  // metres from the centre to the top of the map
constexpr tr::Color kMapFrame{0.05f, 0.07f, 0.10f, 0.85f};
constexpr tr::Color kMapGround{0.16f, 0.22f, 0.16f, 1};

tr::Object* IconTemplate(tr::World& world, tr::Object& parent, const std::string& name, float size, tr::Color colour) {
  tr::Image* icon = Panel(world, parent, name, At({0.5f, 0.5f}, {0, 0}, {size, size}), colour);
  icon->raycastTarget = false;
  icon->gameObject().SetActive(false);
  return &icon->gameObject();
}

}  // namespace

// Adds a new marker component on every call without looking for an earlier one, so call it once
// per owner.
void ShowOnMinimap(tr::Object& owner, tr::Object* image) {
  if (image) owner.AddComponent<MakeMapObject>()->image = image;
}

void BuildTouchRegion(tr::World& world, tr::Object& canvas) {
  // Anchored by fractions of the canvas, from 18 to 82 % of its width and 28 to 78 % of its
  // height, so it scales with the screen. Unlike the map's images it keeps its raycast target,
  // since it is there to be touched.
  tr::Image* area = Panel(world, canvas, "TouchRegion", {{0.18f, 0.28f}, {0.82f, 0.78f}, {0, 0}, {0, 0}}, {0, 0, 0, 0});
  area->gameObject().AddComponent<TouchRegion>();
}

void BuildOrbitCamera(tr::World& world) {
  tr::Object* rig = world.CreateObject("OrbitRig");
  tr::Object* pivot = world.CreateObject("OrbitPivot", rig);
  pivot->transform.SetEulerAngles({kOrbitStartPitch, 0, 0});
  auto* orbit = pivot->AddComponent<CameraTouchMovementControl>();
  orbit->f_PosLerpSpeed = kOrbitFollow;
  tr::Object* camera = world.CreateObject("OrbitCamera", pivot);
  camera->transform.SetLocalPosition(kOrbitCameraOffset);
  auto* lens = camera->AddComponent<tr::Camera>();
  lens->depth = 1;
  // OrbitView sits on the rig, not on this camera, so it stays active and can show the camera
  // again.
  camera->SetActive(false);
  auto* view = rig->AddComponent<OrbitView>();
  view->orbit = orbit;
  view->orbitCamera = camera;
}

MapIcons BuildMinimap(tr::World& world, tr::Object& canvas) {
  // Left, between the speed dial and the steering buttons: the right side holds the pedals and boost.
  tr::Image* frame = Panel(world, canvas, "Minimap",
                           At({0, 1}, {kMapSize * 0.5f + 20, -378}, {kMapSize + 8, kMapSize + 8}), kMapFrame);
  frame->raycastTarget = false;
  // Fully transparent: it only marks out the rectangle the map camera draws into, 4 units inside
  // the frame on each side.
  tr::Image* panel =
      Panel(world, frame->gameObject(), "MinimapPanel", At({0.5f, 0.5f}, {0, 0}, {kMapSize, kMapSize}), {1, 1, 1, 0});
  panel->raycastTarget = false;
  tr::Object* eye = world.CreateObject("MinimapCamera");
  eye->transform.SetPosition({0, kMapHeight, 0});
  eye->transform.SetEulerAngles({90, 0, 0});
  auto* camera = eye->AddComponent<tr::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kMapHalfView;
  // From 160 m up this reaches 100 m below height zero, so dips in the course still show.
  camera->farClipPlane = kMapHeight + 100;
  camera->clearFlags = tr::CameraClear::SolidColor;
  camera->backgroundColor = kMapGround;
  camera->depth = 2;
  // All layers but the off-map one, so whatever is put on that layer stays out of the map.
  camera->cullingMask = ~(1 << kOffMapLayer);
  camera->viewportPanel = &panel->gameObject();
  eye->AddComponent<FollowPlayerCam>();
  auto* map = panel->gameObject().AddComponent<MiniMapController>();
  map->mapCamera = camera;
  tr::Image* arrow =
      Panel(world, panel->gameObject(), "PlayerArrow", At({0.5f, 0.5f}, {0, 0}, {14, 14}), {0.25f, 0.75f, 1, 1});
  arrow->raycastTarget = false;
  arrow->gameObject().AddComponent<PlayerArrow>();
  // The templates hang below the map panel beside the arrow and stay inactive themselves.
  MapIcons icons;
  icons.aiCar = IconTemplate(world, panel->gameObject(), "AiCarIcon", 14, {1, 0.35f, 0.30f, 1});
  icons.savePoint = IconTemplate(world, panel->gameObject(), "SavePointIcon", 10, {0.15f, 0.75f, 1, 1});
  icons.finish = IconTemplate(world, panel->gameObject(), "FinishIcon", 14, {1, 1, 1, 1});
  icons.hazard = IconTemplate(world, panel->gameObject(), "HazardIcon", 12, {1, 0.6f, 0.1f, 1});
  return icons;
}

}  // namespace content
