#pragma once
// A city lay-by the course passes: as the player's car comes near, the
// driver of a parked car opens the door (it swings out over the verge, never
// into the road) and shuts it two seconds later, and the dashboard's parking
// ring fills from empty.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class CarDoor;

namespace content {

class ParkingBay : public tr::Component {
  TR_COMPONENT(ParkingBay)

 public:
  CarDoor* door = nullptr;     // the parked car's driver's door
  tr::Object* ring = nullptr;  // the dashboard's parking ring (a ParkingFiller), shown afresh
  float doorOpenSeconds = 2;

  void OnTriggerEnter(tr::Collider& other) override;
  void CloseDoor();

 private:
  bool doorOpen_ = false;
};

}  // namespace content
