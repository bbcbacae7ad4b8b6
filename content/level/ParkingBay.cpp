/*
 * When the player enters the bay's trigger, restarts the ring and opens the door, then closes it
 * after doorOpenSeconds; ring and door may each be unset.
 */
#include "content/level/ParkingBay.h"

#include "game/props/CarDoor.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace content {

TR_REGISTER(ParkingBay, tr::Component) {
  r.Field("door", &ParkingBay::door);
  r.Field("ring", &ParkingBay::ring);
  r.Field("doorOpenSeconds", &ParkingBay::doorOpenSeconds);
  r.Op("CloseDoor", &ParkingBay::CloseDoor);
}

void ParkingBay::OnTriggerEnter(tr::Collider& other) {
  if (other.gameObject().tag != "Player") return;
  if (ring) {
    // Shown again, the ring starts from empty.
    ring->SetActive(false);
    ring->SetActive(true);
  }
  // Entering again while the door is open restarts the ring but does not postpone the closing.
  if (!door || doorOpen_) return;
  doorOpen_ = true;
  door->DoorOpen();
  Invoke("CloseDoor", doorOpenSeconds);
}

void ParkingBay::CloseDoor() {
  doorOpen_ = false;
  if (door) door->DoorClose();
}

}  // namespace content
