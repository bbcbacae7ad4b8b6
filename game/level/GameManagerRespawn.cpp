// Continuing on the chain: the AI vehicle is put back ahead of the player on
// the course at the spacing the two had at the start, both at rest, the chain
// laid again whole between them, and the AI waits for the player's first
// throttle as at the start. Without this the AI stays far ahead and the chain
// snaps in the frame the player reappears.
#include "game/level/ChainLink.h"
#include "game/level/GameManager.h"
#include "platform/physics/ChainBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/CoursePath.h"
#include "platform/vehicle/VehicleController.h"

namespace {

tr::AIVehicleController* DriverOf(tr::Object* aiVehicle) {
  return aiVehicle ? aiVehicle->GetComponentInChildren<tr::AIVehicleController>(true) : nullptr;
}

}  // namespace

// Taken once both stand at the start, before anyone could have driven.
void GameManager::RecordAiRest() {
  tr::Object* body = PlayerBody();
  if (!body || !aiVehicle) return;
  aiRestOffset = body->transform.InverseTransformPoint(aiVehicle->transform.position());
  aiRestKnown = true;
}

void GameManager::RespawnChain(const tr::Object& savePoint) {
  if (playWithoutChain || !aiRestKnown || !aiVehicle) return;
  tr::AIVehicleController* driver = DriverOf(aiVehicle);
  const tr::CoursePath* course = driver ? driver->path() : nullptr;
  tr::Vec3 at = savePoint.transform.position();
  tr::Vec3 place = savePoint.transform.TransformPoint(aiRestOffset);
  tr::Quat turn = savePoint.transform.rotation();
  if (course && !course->empty()) {
    // Along the course, not straight ahead: a save point in a bend would put the AI off the road.
    float lateral = 0;
    float along = course->DistanceAlong(at, &lateral) + aiRestOffset.z;
    tr::Vec3 heading = course->DirectionAt(along);
    tr::Vec3 right = tr::Cross(tr::Vec3::Up(), heading);
    place = course->PointAt(along) + right * (lateral + aiRestOffset.x);
    place.y = at.y + aiRestOffset.y + course->PointAt(along).y - course->PointAt(along - aiRestOffset.z).y;
    turn = tr::Quat::LookRotation(heading);
  }
  if (auto* car = aiVehicle->GetComponentInChildren<tr::VehicleController>(true)) {
    car->Repair();
    car->SetSpeed(0);
  }
  tr::Physics::Teleport(*aiVehicle, place, turn);
  startAiController = false;
  ChainLink::isLevelFail = false;
  if (!chain) return;
  tr::ChainBuilder::Relay(*chain);
  // The watch's running count went astray with the broken links; whole again, it counts afresh.
  if (auto* watch = chain->GetComponent<ChainLink>()) watch->checklinkCount = 0;
}
