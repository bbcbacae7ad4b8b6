#pragma once
// The parts a modelled vehicle is made of and how each looks. Every lit part
// of the body is one mesh, painted from a small palette of the vehicle's
// colour; the lamps (unlit, so they glow at night) are a second mesh with a
// palette of their own; each wheel's tyre and rim are one mesh on the body's
// palette. A part picks its colour by the texture coordinate of its vertices.
#include <string>

#include "platform/core/Math.h"

namespace tr {
class Material;
class Mesh;
class Sprite;
}  // namespace tr

namespace content {

struct VehicleDesign;

enum class VehiclePart { Paint, Glass, Trim, HeadLamp, TailLamp, Cargo, Amber, Red, Blue, Tyre, Rim };

// Lamps light themselves and sit in the lamps' palette; every other part in the body's.
bool IsLamp(VehiclePart part);
// The texture coordinate of the part's swatch in its palette.
tr::Vec2 VehicleSwatch(VehiclePart part);
// The lit material of the body and wheels of every vehicle of that paint.
const tr::Material& VehicleBodyMaterial(tr::Color paint);
// The lamps' palette with the tail lamps dim or lit by braking.
const tr::Sprite* VehicleLampPicture(bool braking);

// The two meshes of the body of one class and size: lit parts and lamps.
struct VehicleMeshes {
  tr::Mesh* body = nullptr;
  tr::Mesh* lamps = nullptr;
  bool Empty() const;
};
VehicleMeshes VehicleMeshesOf(const std::string& key);

// Fills the body's meshes for the design's class and sizes.
void ModelVehicleBody(const VehicleMeshes& meshes, const VehicleDesign& design);

}  // namespace content
