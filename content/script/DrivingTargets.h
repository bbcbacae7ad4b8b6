#pragma once
// What the driving lines of a scripted session act on in the running game:
// the player's vehicle (the running vehicle controller on an object tagged
// "Player"), the AI vehicle (driven by a running AI vehicle controller) and
// the chain between them (the root watched by the game's chain watcher, or
// else the running object named "Chain"). Null when the scene has none.
namespace tr {

class AIVehicleController;
class Object;
class VehicleController;
class World;

VehicleController* ScriptPlayerVehicle(const World& world);
AIVehicleController* ScriptAiDriver(const World& world);
VehicleController* ScriptAiVehicle(const World& world);
Object* ScriptChainRoot(const World& world);

}  // namespace tr
