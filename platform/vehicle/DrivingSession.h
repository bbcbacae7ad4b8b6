#pragma once
// What a scripted session drives and moves cars with. The script commands map
// onto this layer as follows:
//
//   input throttle|brake|steer|handbrake VALUE
//       Hold the value in the session and, every frame before the physics
//       steps (Engine::beforeFrame), call SetHeldInput on the player's
//       VehicleController for each held control. It writes the car's
//       DriveInput, the record keyboard and on-screen pedals write, so every
//       hook (VehicleController::onThrottle included) sees it.
//   autopilot on|off
//       StartAutopilot(player, path, paceWith) / StopAutopilot(player). In chain
//       mode pass the AI vehicle as `paceWith` (it holds the gap it finds, so
//       the chain stays slack, and creeps while the AI waits for the player's
//       first throttle); without chain pass null (full speed). While it is on,
//       skip SetHeldInput: the autopilot writes the input in its physics step.
//   place player|ai at ...
//       Physics::Teleport(drivable body, target world position, target world
//       rotation) (platform/physics/Physics.h): zero velocity, triggers and
//       contacts fire on the next physics step, nothing else moves.
//   break chain-link N
//       ChainBuilder::BreakLink(chain root, N) (platform/physics/ChainBuilder.h),
//       N counted from 1 at the player's end. A break, real or scripted, emits
//       the trace "joint-break" with the link's name and calls OnJointBreak on
//       the link's components; the joint is gone from the link by the end of
//       the frame.
#include <memory>
#include <string_view>

namespace tr {

class Autopilot;
class CoursePath;
class VehicleController;

// "throttle", "brake", "handbrake" (0..1) or "steer" (-1..1); false and a log line otherwise.
bool SetHeldInput(VehicleController& vehicle, std::string_view control, float value);
// Adds the autopilot to the vehicle's object when missing and switches it on.
Autopilot& StartAutopilot(VehicleController& vehicle, std::shared_ptr<const CoursePath> path,
                          VehicleController* paceWith);
void StopAutopilot(VehicleController& vehicle);

}  // namespace tr
