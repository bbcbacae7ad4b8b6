#pragma once
// Generators for the shapes content builders use: primitives centred on the
// origin (scale them with the object's transform), the road as a strip along
// a path, and terrain from a heightfield. Each fills the given mesh, replacing
// what it held, and returns it.
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/Mesh.h"

namespace tr {

Mesh& BuildBox(Mesh& mesh, Vec3 size);
// Upright (axis along y).
Mesh& BuildCylinder(Mesh& mesh, float radius, float height, int segments = 20);
// Axle along x, so a wheel spins about its object's local x axis.
Mesh& BuildWheel(Mesh& mesh, float radius, float width, int segments = 18);
// Facing up; uvTile repeats a picture that many times across each side.
Mesh& BuildPlane(Mesh& mesh, Vec2 size, int subdivisions = 1, float uvTile = 1);
// A wedge rising along +z from height 0 at the near edge to size.y at the far edge.
Mesh& BuildRamp(Mesh& mesh, Vec3 size);
// A flat strip of that width centred on the path (world points, usually
// ground level), its texture repeating every 1 / uvPerMeter metres along it.
Mesh& BuildRoadStrip(Mesh& mesh, std::span<const Vec3> path, float width, float uvPerMeter = 0.1f);

// Heights on a grid of (columns + 1) x (rows + 1) points, row by row along x,
// cellSize apart, centred on the origin.
struct Heightfield {
  int columns = 0;
  int rows = 0;
  float cellSize = 1;
  std::vector<float> heights;
  float uvTile = 1;  // picture repeats per cell
  float HeightAt(int column, int row) const;
};
Mesh& BuildTerrain(Mesh& mesh, const Heightfield& field);
// The same terrain cut into square tiles of tileCells cells (meshes named
// "<name> column,row"), each in place: give each tile its own MeshRenderer and
// the renderer skips every tile out of view instead of drawing all the ground.
std::vector<const Mesh*> BuildTerrainTiles(const std::string& meshName, const Heightfield& field, int tileCells = 16);

// Shared unit shapes (1 m box, cylinder of radius 0.5 and height 1, wheel of
// radius 0.5 and width 1, 1 m plane, 1 m ramp), built on first use.
const Mesh& UnitBox();
const Mesh& UnitCylinder();
const Mesh& UnitWheel();
const Mesh& UnitPlane();
const Mesh& UnitRamp();

}  // namespace tr
