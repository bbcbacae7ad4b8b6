#pragma once
// What a scripted session drives and moves cars with. The script commands map
// onto this layer as follows:
//
//   input throttle|brake|steer|handbrake VALUE
//       Hold the value in the session and, every frame before input is read
//       (Engine::beforeFrame), HoldAsKeyboard: the axes and keys a keyboard
//       gives. The game's keyboard driving turns them into the car's
//       DriveInput exactly as for a player, so the held input drives only
//       while the driving controls are shown, and every hook
//       (VehicleController::onThrottle included) sees it.
//   autopilot on|off
//       StartAutopilot(player, path, paceWith) / StopAutopilot(player). In chain
//       mode pass the AI vehicle as `paceWith` (it holds the gap it finds, so
//       the chain stays slack, and creeps while the AI waits for the player's
//       first throttle); without chain pass null (full speed). While it is on,
//       hold nothing: the autopilot writes the input in its physics step.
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

namespace tr {

class Autopilot;
class CoursePath;
class Input;
struct DriveInput;
class VehicleController;

// The keyboard's axes and keys for these pedals and this steering: throttle
// less brake on the vertical axis, steering on the horizontal, any handbrake
// holds the space key.
void HoldAsKeyboard(Input& input, const DriveInput& held);
// Adds the autopilot to the vehicle's object when missing and switches it on.
Autopilot& StartAutopilot(VehicleController& vehicle, std::shared_ptr<const CoursePath> path,
                          VehicleController* paceWith);
void StopAutopilot(VehicleController& vehicle);

}  // namespace tr
