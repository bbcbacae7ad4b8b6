/*
 * Generates the geometry of simple solids, road strips and terrain. Each builder opens a
 * MeshWriter on the target mesh, emits vertices and triangles with the direction they should face,
 * and returns the result of Finish. Counts that are too small are raised with a warning, and
 * unusable paths or fields are logged instead of written. The unit shapes are built on first
 * request and shared by name afterwards.
 */
#include "platform/graphics/MeshShapes.h"

#include <algorithm>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/graphics/MeshWriter.h"

namespace tr {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

int AtLeast(int value, int minimum, const char* what) {
  if (value >= minimum) return value;
  Log::Warn(std::string(what) + " " + std::to_string(value) + " is too few; using " + std::to_string(minimum));
  return minimum;
}

// Side and caps of an upright cylinder, smooth around, flat on the caps.
void WriteCylinder(MeshWriter& out, float radius, float height, int segments) {
  float half = height * 0.5f;
  // The loop runs to segments inclusive: the last column repeats the first position but with u at
  // 1 instead of 0. Without it the closing face would squeeze the whole picture backwards. With 8
  // segments that makes 9 columns, 18 vertices, and the last face uses 14 to 17.
  for (int i = 0; i <= segments; ++i) {
    float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
    Vec3 around{std::cos(angle), 0, std::sin(angle)};
    float u = static_cast<float>(i) / static_cast<float>(segments);
    out.Vertex(around * radius + Vec3{0, -half, 0}, around, {u, 0});
    out.Vertex(around * radius + Vec3{0, half, 0}, around, {u, 1});
  }
  for (int i = 0; i < segments; ++i) {
    // These indices count from 0, so the side has to be the first thing written to the mesh.
    auto base = static_cast<std::uint32_t>(i * 2);
    // The angle halfway across the face gives its outward direction.
    float mid = kTwoPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
    Vec3 outward{std::cos(mid), 0, std::sin(mid)};
    out.Triangle(base, base + 1, base + 3, outward);
    out.Triangle(base, base + 3, base + 2, outward);
  }
  for (float side : {-1.0f, 1.0f}) {
    Vec3 normal{0, side, 0};
    // The caps get vertices of their own, since the rim needs a straight up or down normal here
    // and a sideways one on the side.
    std::uint32_t centre = out.Vertex({0, side * half, 0}, normal, {0.5f, 0.5f});
    std::uint32_t first = 0;
    for (int i = 0; i <= segments; ++i) {
      float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
      Vec3 p{std::cos(angle) * radius, side * half, std::sin(angle) * radius};
      std::uint32_t index = out.Vertex(p, normal, {0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f});
      if (i > 0) out.Triangle(centre, first, index, normal);
      // Remembers the previous rim vertex for the next fan triangle; the initial 0 is never used,
      // as the first pass draws nothing.
      first = index;
    }
  }
}

}  // namespace

Mesh& BuildBox(Mesh& mesh, Vec3 size) {
  MeshWriter out(mesh);
  Vec3 h = size * 0.5f;
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int axis = 0; axis < 3; ++axis) {
    // The other two axes span the face. For size (2, 4, 6) and axis x, e1 is (0, 2, 0), e2 is (0,
    // 0, 3) and c is (-1, 0, 0) or (1, 0, 0), so the corners lie at y ±2 and z ±3.
    Vec3 t1 = axes[(axis + 1) % 3], t2 = axes[(axis + 2) % 3];
    Vec3 e1 = Scale(t1, h), e2 = Scale(t2, h);
    for (float side : {-1.0f, 1.0f}) {
      Vec3 n = axes[axis] * side;
      Vec3 c = Scale(n, h);
      // The corners go round in the same order on both sides, so only n tells the two facings
      // apart.
      out.Quad(c - e1 - e2, c + e1 - e2, c + e1 + e2, c - e1 + e2, n);
    }
  }
  return out.Finish();
}

Mesh& BuildCylinder(Mesh& mesh, float radius, float height, int segments) {
  MeshWriter out(mesh);
  WriteCylinder(out, radius, height, AtLeast(segments, 3, "cylinder segments"));
  return out.Finish();
}

Mesh& BuildWheel(Mesh& mesh, float radius, float width, int segments) {
  MeshWriter out(mesh);
  WriteCylinder(out, radius, width, AtLeast(segments, 3, "wheel segments"));
  // Lay the upright cylinder on its side: its axis becomes x.
  Quat toAxle = Quat::AngleAxis(-90, Vec3::Forward());
  // Normals turn along with the positions, and the indices can stay because a rotation does not
  // change winding.
  for (MeshVertex& v : mesh.vertices) {
    v.position = toAxle * v.position;
    v.normal = toAxle * v.normal;
  }
  return out.Finish();
}

Mesh& BuildPlane(Mesh& mesh, Vec2 size, int subdivisions, float uvTile) {
  MeshWriter out(mesh);
  int n = AtLeast(subdivisions, 1, "plane subdivisions");
  for (int row = 0; row <= n; ++row) {
    for (int column = 0; column <= n; ++column) {
      float fx = static_cast<float>(column) / static_cast<float>(n);
      float fz = static_cast<float>(row) / static_cast<float>(n);
      // The plane is centred on the origin, and the picture repeats uvTile times across it
      // whatever its size.
      out.Vertex({(fx - 0.5f) * size.x, 0, (fz - 0.5f) * size.y}, Vec3::Up(), {fx * uvTile, fz * uvTile});
    }
  }
  // Each row holds n + 1 points, one more than its cells: with n = 2 there are 9 vertices, and the
  // middle one, (1, 1), is index 4.
  auto at = [n](int column, int row) { return static_cast<std::uint32_t>(row * (n + 1) + column); };
  for (int row = 0; row < n; ++row) {
    for (int column = 0; column < n; ++column) {
      out.Triangle(at(column, row), at(column, row + 1), at(column + 1, row + 1), Vec3::Up());
      out.Triangle(at(column, row), at(column + 1, row + 1), at(column + 1, row), Vec3::Up());
    }
  }
  return out.Finish();
}

Mesh& BuildRamp(Mesh& mesh, Vec3 size) {
  MeshWriter out(mesh);
  float x0 = -size.x * 0.5f, x1 = size.x * 0.5f, z0 = -size.z * 0.5f, z1 = size.z * 0.5f, top = size.y;
  // The slope climbs from the low edge at z0 to the full height at z1. Its normal is at right
  // angles to that climb: height 3 over length 4 gives (0, 0.8, -0.6). The base sits at y = 0, not
  // centred in height as a box is.
  out.Quad({x0, 0, z0}, {x1, 0, z0}, {x1, top, z1}, {x0, top, z1}, Vec3{0, size.z, -size.y}.Normalized());
  out.Quad({x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, {0, -1, 0});
  out.Quad({x0, 0, z1}, {x1, 0, z1}, {x1, top, z1}, {x0, top, z1}, {0, 0, 1});
  for (float x : {x0, x1}) {
    Vec3 n{x < 0 ? -1.0f : 1.0f, 0, 0};
    std::uint32_t a = out.Vertex({x, 0, z0}, n, {0, 0});
    std::uint32_t b = out.Vertex({x, 0, z1}, n, {1, 0});
    std::uint32_t c = out.Vertex({x, top, z1}, n, {1, 1});
    out.Triangle(a, b, c, n);
  }
  return out.Finish();
}

Mesh& BuildRoadStrip(Mesh& mesh, std::span<const Vec3> path, float width, float uvPerMeter) {
  MeshWriter out(mesh);
  std::vector<Vec3> points;
  points.reserve(path.size());
  for (Vec3 p : path) {
    // Points within 0.0001 units of the last one kept are dropped, because a repeated point would
    // leave no direction to build the road's sides from.
    if (points.empty() || (p - points.back()).SqrLength() > 1e-8f) points.push_back(p);
  }
  if (points.size() < 2) {
    Log::Warn("road \"" + mesh.name + "\" needs at least two distinct path points; it stays empty");
    return out.Finish();
  }
  float along = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // The direction runs from the previous point to the next, so neighbouring segments share one
    // edge at a bend; the two ends use their single segment. For (0,0,0), (0,0,10), (10,0,10) the
    // middle direction is (10,0,10), halfway through the turn.
    Vec3 ahead = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    Vec3 side = Cross(Vec3::Up(), ahead).Normalized();
    Vec3 up = Cross(ahead, side).Normalized();
    // Distance is measured along the path, slopes included, so the picture keeps its scale: 25
    // units at uvPerMeter 0.1 gives v = 2.5.
    if (i > 0) along += Distance(points[i], points[i - 1]);
    out.Vertex(points[i] - side * (width * 0.5f), up, {0, along * uvPerMeter});
    out.Vertex(points[i] + side * (width * 0.5f), up, {1, along * uvPerMeter});
  }
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    auto base = static_cast<std::uint32_t>(i * 2);
    Vec3 up = mesh.vertices[base].normal;
    out.Triangle(base, base + 2, base + 3, up);
    out.Triangle(base, base + 3, base + 1, up);
  }
  return out.Finish();
}

// A field of columns by rows cells has one more point each way. Coordinates outside are clamped to
// the edge, so normals can ask for neighbours beyond the border. With 4 columns and 2 rows, point
// (4, 2) is index 2 * 5 + 4 = 14, and (5, 3) reads the same one. A list that is too short reads as
// 0.
float Heightfield::HeightAt(int column, int row) const {
  column = std::clamp(column, 0, columns);
  row = std::clamp(row, 0, rows);
  size_t index = static_cast<size_t>(row) * static_cast<size_t>(columns + 1) + static_cast<size_t>(column);
  return index < heights.size() ? heights[index] : 0.0f;
}

namespace {

bool UsableField(const Heightfield& field, const std::string& meshName) {
  if (field.columns < 1 || field.rows < 1) {
    Log::Warn("terrain \"" + meshName + "\" needs at least one cell each way; it stays empty");
    return false;
  }
  size_t expected = static_cast<size_t>(field.columns + 1) * static_cast<size_t>(field.rows + 1);
  // A wrong number of heights is only logged: HeightAt fills the gaps, and surplus entries are not
  // read.
  if (field.heights.size() != expected) {
    Log::Warn("terrain \"" + meshName + "\" has " + std::to_string(field.heights.size()) + " heights for " +
              std::to_string(expected) + " grid points; missing ones are 0");
  }
  return true;
}

// The cells from (column0, row0) up to (column1, row1) of the field, placed
// where they sit in the whole terrain, with normals from the whole field so
// neighbouring pieces meet without a seam.
void WriteTerrain(MeshWriter& out, const Heightfield& field, int column0, int row0, int column1, int row1) {
  float cell = field.cellSize;
  // Centres the whole terrain on x and z; a piece uses the same origin, so tiles need no offset of
  // their own.
  Vec3 origin{-field.columns * cell * 0.5f, 0, -field.rows * cell * 0.5f};
  int width = column1 - column0 + 1;
  for (int row = row0; row <= row1; ++row) {
    for (int column = column0; column <= column1; ++column) {
      // Left minus right makes the normal lean away from the rise. With cell 2 and heights 1 and 3
      // on either side, (-2, 4, 0) is at right angles to the climb (4, 2, 0).
      float dx = field.HeightAt(column - 1, row) - field.HeightAt(column + 1, row);
      float dz = field.HeightAt(column, row - 1) - field.HeightAt(column, row + 1);
      Vec3 p = origin + Vec3{column * cell, field.HeightAt(column, row), row * cell};
      out.Vertex(p, {dx, 2 * cell, dz}, {column * field.uvTile, row * field.uvTile});
    }
  }
  // Turns field coordinates into indices within this piece. For columns 16 to 32 the width is 17
  // points, so (16, row0) is 0 and (17, row0 + 1) is 18.
  auto at = [&](int column, int row) { return static_cast<std::uint32_t>((row - row0) * width + (column - column0)); };
  for (int row = row0; row < row1; ++row) {
    for (int column = column0; column < column1; ++column) {
      out.Triangle(at(column, row), at(column, row + 1), at(column + 1, row + 1), Vec3::Up());
      out.Triangle(at(column, row), at(column + 1, row + 1), at(column + 1, row), Vec3::Up());
    }
  }
}

}  // namespace

Mesh& BuildTerrain(Mesh& mesh, const Heightfield& field) {
  MeshWriter out(mesh);
  // An unusable field skips the writing, but the mesh is still finished and returned.
  if (UsableField(field, mesh.name)) WriteTerrain(out, field, 0, 0, field.columns, field.rows);
  return out.Finish();
}

std::vector<const Mesh*> BuildTerrainTiles(const std::string& meshName, const Heightfield& field, int tileCells) {
  std::vector<const Mesh*> tiles;
  if (!UsableField(field, meshName)) return tiles;
  int step = AtLeast(tileCells, 1, "terrain tile cells");
  for (int row = 0; row < field.rows; row += step) {
    for (int column = 0; column < field.columns; column += step) {
      // Tile names come from the tile's place in the grid, so building again under the same name
      // and tile size reuses the meshes.
      Mesh& tile = Mesh::Get(meshName + " " + std::to_string(column / step) + "," + std::to_string(row / step));
      MeshWriter out(tile);
      // The last tile in a row or column takes what is left: 100 columns in steps of 32 give 32,
      // 32, 32 and 4 cells. Points on a shared edge are written into both tiles.
      WriteTerrain(out, field, column, row, std::min(column + step, field.columns), std::min(row + step, field.rows));
      tiles.push_back(&out.Finish());
    }
  }
  return tiles;
}

namespace {
// Builds the named mesh only while it has no vertices, so later calls return the first result.
// Anything already built under that name is returned as it is.
template <class Build>
const Mesh& Unit(const char* meshName, Build build) {
  Mesh& mesh = Mesh::Get(meshName);
  if (mesh.vertices.empty()) build(mesh);
  return mesh;
}
}  // namespace

// Each unit shape measures 1 along every axis it fills, so an object's scale reads directly as its
// size.
const Mesh& UnitBox() { return Unit("unit box", [](Mesh& m) { BuildBox(m, Vec3::One()); }); }
const Mesh& UnitCylinder() { return Unit("unit cylinder", [](Mesh& m) { BuildCylinder(m, 0.5f, 1); }); }
const Mesh& UnitWheel() { return Unit("unit wheel", [](Mesh& m) { BuildWheel(m, 0.5f, 1); }); }
const Mesh& UnitPlane() { return Unit("unit plane", [](Mesh& m) { BuildPlane(m, {1, 1}); }); }
const Mesh& UnitRamp() { return Unit("unit ramp", [](Mesh& m) { BuildRamp(m, Vec3::One()); }); }

}  // namespace tr
