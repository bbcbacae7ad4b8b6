#pragma once
// The minimap panel: every registered scene object shows as an icon placed
// by where the object stands in the minimap camera's view; objects outside
// the view sit on the panel's nearest edge. Icons are drawn once the
// player's vehicle is known.
#include <vector>

#include "platform/core/Component.h"

namespace tr {
class Camera;
}

// One registered icon: the panel's copy of the image, and what it stands for.
struct MapObject {
  tr::Object* icon = nullptr;
  tr::Object* owner = nullptr;
};

class MiniMapController : public tr::Component {
  TR_COMPONENT(MiniMapController)

 public:
  tr::Object* playerPos = nullptr;  // the player vehicle
  tr::Camera* mapCamera = nullptr;
  tr::Object* truckIcon = nullptr;  // editor references; nothing reads them
  tr::Object* setP = nullptr;
  static std::vector<MapObject>& mapObjects();  // class-wide, in registration order

  // A copy of `image` becomes `owner`'s icon.
  static void RegisterMapObject(tr::Object& owner, const tr::Object& image);
  // Every icon of `owner` goes; the others keep their order.
  static void RemoveMapObject(const tr::Object& owner);

  void SetPlayer();

  void Start() override;
  void Update() override;

 private:
  void Place(const MapObject& entry, tr::Vec2 screenSize) const;
};
