/*
 * Keeps one shared list that pairs icon copies with the objects they stand for, and moves the
 * icons over the map panel each frame. Registration only creates the icon and appends the pair;
 * Place attaches it to the panel on a later Update. Owners have to be removed through
 * RemoveMapObject, because the list holds plain pointers and is not emptied with a level.
 */
#include "game/camera_controls/MiniMapController.h"

#include <algorithm>

#include "game/level/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

tr::Vec2 ScreenSize() {
  // Without an event system the canvas reference resolution stands in, so placing still has a size
  // to work with.
  return tr::EventSystem::current ? tr::EventSystem::current->screenSize : tr::Canvas::kReferenceResolution;
}

// The icon copy: the image's picture, colour and size, catching no pointers.
tr::Object* CopyIcon(const tr::Object& image) {
  tr::Object* icon = image.world().CreateObject(image.name + "Icon");
  auto* rect = icon->AddComponent<tr::RectTransform>();
  // Both anchors sit at the parent's bottom-left corner, which is the origin Place measures from;
  // other anchors would shift every icon.
  rect->SetAnchors({0, 0}, {0, 0});
  if (const auto* source = image.GetComponent<tr::RectTransform>()) rect->sizeDelta = source->sizeDelta;
  auto* picture = icon->AddComponent<tr::Image>();
  picture->raycastTarget = false;
  if (const auto* source = image.GetComponent<tr::Image>()) {
    picture->sprite = source->sprite;
    picture->SetColor(source->color());
  }
  return icon;
}

}  // namespace

std::vector<MapObject>& MiniMapController::mapObjects() {
  // Built on first use, so an object can register before any controller has started.
  static std::vector<MapObject> objects;
  return objects;
}

void MiniMapController::RegisterMapObject(tr::Object& owner, const tr::Object& image) {
  // There is no check for duplicates: registering an owner twice gives it two icons, and
  // RemoveMapObject takes away both.
  mapObjects().push_back({CopyIcon(image), &owner});
}

void MiniMapController::RemoveMapObject(const tr::Object& owner) {
  std::vector<MapObject>& all = mapObjects();
  // Icons are destroyed before the entries are erased, since the entries hold the pointers needed
  // to reach them.
  for (const MapObject& entry : all) {
    if (entry.owner == &owner && entry.icon && !entry.icon->IsDestroyed()) entry.icon->world().Destroy(entry.icon);
  }
  std::erase_if(all, [&owner](const MapObject& entry) { return entry.owner == &owner; });
}

void MiniMapController::Start() { Invoke("SetPlayer", 0); }

void MiniMapController::SetPlayer() {
  if (GameManager* level = GameManager::_instance) playerPos = level->PlayerBody();  // the body that drives
}

void MiniMapController::Update() {
  // playerPos serves only as a gate here: no icon is placed until the player is known, though
  // positions come from each entry's owner.
  if (!playerPos || !mapCamera) return;
  tr::Vec2 screen = ScreenSize();
  for (const MapObject& entry : mapObjects()) Place(entry, screen);
}

// Panel-local units from its bottom-left corner: an owner outside the view is pinned to the edge.
void MiniMapController::Place(const MapObject& entry, tr::Vec2 screenSize) const {
  if (!entry.icon || !entry.owner || entry.icon->IsDestroyed()) return;
  tr::Vec3 v = mapCamera->WorldToViewportPoint(entry.owner->transform.position(), screenSize);
  if (entry.icon->parent() != &gameObject()) entry.icon->SetParent(&gameObject(), false);
  tr::Rect panel = tr::RectTransform::SpaceOf(gameObject(), screenSize).local;
  // On a panel 200 wide, a viewport x of 0.25 gives 50, while 1.3 gives 260 and is pinned to 200,
  // and -0.2 is pinned to 0.
  float x = tr::Clamp(v.x * panel.width, 0.0f, panel.width);
  float y = tr::Clamp(v.y * panel.height, 0.0f, panel.height);
  if (auto* rect = entry.icon->GetComponent<tr::RectTransform>()) rect->anchoredPosition = {x, y};
}

TR_REGISTER(MiniMapController, tr::Component) {
  r.Field("playerPos", &MiniMapController::playerPos);
  r.Field("mapCamera", &MiniMapController::mapCamera);
  r.Field("truckIcon", &MiniMapController::truckIcon);
  r.Field("setP", &MiniMapController::setP);
  r.Op("SetPlayer", &MiniMapController::SetPlayer);
}
