#pragma once
// The drivable side of the level scene: each level's course (road, terrain
// tagged "Ground", save points, the finish tagged "LC", the AI's waypoint
// path), the 30 player vehicle holders, the AI vehicles and the chain.
#include <vector>

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

struct BuiltCourse {
  tr::Object* aiSetup = nullptr;  // the level's AI set-up object (inactive), for AIController.ai
  float allowanceSeconds = 30;    // time allowance that makes the level completable in both modes
  float lengthMetres = 0;         // along the centre line, start to finish
};

struct MapIcons;

// Builds level `levelNumber`'s course below its (inactive) level root; with
// icons, its save points, finish and hazards show on the minimap.
BuiltCourse BuildLevelCourse(tr::World& world, int levelNumber, tr::Object& levelRoot, const MapIcons* icons = nullptr);
// The same, but only the AI set-up now: the road, terrain, props, save points
// and finish are built when the level root is first activated (the level
// scene holds 35 levels and plays one), in the same places and order.
BuiltCourse BuildLevelCourseOnActivation(tr::World& world, int levelNumber, tr::Object& levelRoot,
                                         const MapIcons* icons = nullptr);

// Vehicle holders indexed like the garage; each holder's first child is the
// drivable body tagged "Player". All start inactive.
std::vector<tr::Object*> BuildPlayerVehicles(tr::World& world, tr::Object& parent);
// AI vehicles, each with its vehicle controllers and AiManager. All start inactive.
std::vector<tr::Object*> BuildAiVehicles(tr::World& world, tr::Object& parent);

struct BuiltChain {
  tr::Object* root = nullptr;   // every direct child is a link carrying a joint
  tr::Object* left = nullptr;   // anchor at the player's end (chainJointLeft)
  tr::Object* right = nullptr;  // anchor at the AI's end (chainJointRight)
};
BuiltChain BuildChain(tr::World& world, tr::Object& parent);

}  // namespace content
