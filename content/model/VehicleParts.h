#pragma once
// The parts a modelled vehicle is drawn in, one mesh and one material each,
// and the body modeller that fills the meshes of one class and size.
#include <array>
#include <string>

#include "platform/core/Math.h"

namespace tr {
class Material;
class Mesh;
}  // namespace tr

namespace content {

struct VehicleDesign;

// The body's parts come first, in the order their meshes are kept.
enum class VehiclePart { Paint, Glass, Trim, HeadLamp, TailLamp, Cargo, Amber, Red, Blue, Tyre, Rim };
inline constexpr size_t kBodyParts = 9;

const char* VehiclePartName(VehiclePart part);
// Paint takes the vehicle's colour; every other part looks the same on every vehicle.
const tr::Material& VehicleMaterial(VehiclePart part, tr::Color paint);

struct VehiclePartMeshes {
  std::array<tr::Mesh*, kBodyParts> parts{};
  bool Empty() const;
  tr::Mesh& operator[](VehiclePart part) const { return *parts[static_cast<size_t>(part)]; }
};
VehiclePartMeshes VehiclePartMeshesOf(const std::string& key);

// Fills the body parts' meshes for the design's class and sizes.
void ModelVehicleBody(const VehiclePartMeshes& meshes, const VehicleDesign& design);

}  // namespace content
