// The generated shapes content builds scenes from: closed shapes face
// outwards (the renderer culls the inside), normals agree with the faces, and
// bad input gives an empty mesh with a log line rather than garbage.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshShapes.h"

namespace tr {
namespace {

Vec3 FaceNormal(const Mesh& mesh, size_t triangle) {
  Vec3 a = mesh.vertices[mesh.indices[triangle * 3]].position;
  Vec3 b = mesh.vertices[mesh.indices[triangle * 3 + 1]].position;
  Vec3 c = mesh.vertices[mesh.indices[triangle * 3 + 2]].position;
  // The result is not normalised: its length is twice the triangle's area, which lets the caller
  // recognise a degenerate triangle by a length near zero.
  return Cross(b - a, c - a);  // clockwise seen from outside
}

Vec3 FaceCentre(const Mesh& mesh, size_t triangle) {
  Vec3 sum;
  for (int k = 0; k < 3; ++k) sum += mesh.vertices[mesh.indices[triangle * 3 + k]].position;
  return sum / 3.0f;
}

struct ClosedShape {
  const char* name;
  std::function<void(Mesh&)> build;
  Vec3 inside;  // a point inside the shape
};

class ClosedShapeTest : public ::testing::TestWithParam<ClosedShape> {};

TEST_P(ClosedShapeTest, EveryFaceLooksOutwardAndItsVerticesAgree) {
  Mesh mesh(GetParam().name);
  GetParam().build(mesh);
  ASSERT_GT(mesh.TriangleCount(), 0u);
  for (size_t t = 0; t < mesh.TriangleCount(); ++t) {
    Vec3 normal = FaceNormal(mesh, t);
    // A triangle without area has no direction, so the test stops here rather than report
    // misleading failures from the dot products below.
    ASSERT_GT(normal.Length(), 1e-6f) << "degenerate triangle " << t;
    // For a convex shape, the way from an inner point to a face's centre runs with the outward
    // normal. The point must lie strictly inside, as one in the plane of a face would give 0.
    EXPECT_GT(Dot(normal, FaceCentre(mesh, t) - GetParam().inside), 0) << "triangle " << t << " faces inwards";
    for (int k = 0; k < 3; ++k) {
      const MeshVertex& v = mesh.vertices[mesh.indices[t * 3 + k]];
      EXPECT_NEAR(v.normal.Length(), 1, 1e-4f);
      // Only less than a right angle is asked for, because vertex normals on a rounded side may
      // lean away from the flat face they belong to.
      EXPECT_GT(Dot(v.normal, normal), 0) << "vertex normal against its face, triangle " << t;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedShapeTest,
    ::testing::Values(ClosedShape{"Box", [](Mesh& m) { BuildBox(m, {2, 1, 4}); }, {}},
                      ClosedShape{"Cylinder", [](Mesh& m) { BuildCylinder(m, 0.5f, 2, 12); }, {}},
                      ClosedShape{"Wheel", [](Mesh& m) { BuildWheel(m, 0.35f, 0.25f, 16); }, {}},
                      ClosedShape{"Ramp", [](Mesh& m) { BuildRamp(m, {3, 1, 5}); }, {0, 0.2f, 0.5f}}),
    [](const auto& shape) { return std::string(shape.param.name); });

TEST(MeshShapesTest, BoundsFollowTheShapeAndAWheelsAxleIsX) {
  Mesh wheel("wheel");
  BuildWheel(wheel, 0.4f, 0.3f);
  // The width of 0.3 lies along x, half to each side of the centre, and the radius of 0.4 shows in
  // y and z.
  EXPECT_NEAR(wheel.boundsMax().x, 0.15f, 1e-5f);
  EXPECT_NEAR(wheel.boundsMax().y, 0.4f, 1e-5f);
  EXPECT_NEAR(wheel.boundsMax().z, 0.4f, 0.01f);  // a polygon round the axle
  std::uint64_t before = wheel.version();
  BuildBox(wheel, {1, 1, 1});
  EXPECT_GT(wheel.version(), before);  // the renderer uploads it again
  // Six faces with four corners each, not shared because every face needs its own normals. The
  // exact count also shows that building into a used mesh replaces the wheel.
  EXPECT_EQ(wheel.vertices.size(), 24u);
}

TEST(MeshShapesTest, RoadStripFollowsThePathAtItsWidthFacingUp) {
  Mesh road("road");
  const Vec3 path[] = {{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 20}};
  BuildRoadStrip(road, path, 6);
  // Three distinct points give a left and a right vertex each, and the two stretches between them
  // give two triangles each. The repeated point has no direction to the next one.
  EXPECT_EQ(road.vertices.size(), 6u);  // the repeated point is dropped
  EXPECT_EQ(road.TriangleCount(), 4u);
  EXPECT_NEAR(Distance(road.vertices[0].position, road.vertices[1].position), 6, 1e-4f);
  for (size_t t = 0; t < road.TriangleCount(); ++t) EXPECT_GT(FaceNormal(road, t).y, 0);
  EXPECT_NEAR(road.vertices[0].position.x, -3, 1e-4f);  // left of the way it runs
  const Vec3 single[] = {{1, 0, 1}};
  BuildRoadStrip(road, single, 6);
  // One point gives no direction to run in, so the result is empty and the earlier road does not
  // linger in the mesh.
  EXPECT_EQ(road.TriangleCount(), 0u);
}

TEST(MeshShapesTest, TerrainTakesItsHeightsAndToleratesAShortList) {
  Heightfield field;
  field.columns = 2;
  field.rows = 1;
  field.cellSize = 5;
  // Heights belong to cell corners, so 2 by 1 cells need (2 + 1) * (1 + 1) = 6 of them, listed row
  // by row.
  field.heights = {0, 1, 2, 3, 4, 5};
  Mesh terrain("terrain");
  BuildTerrain(terrain, field);
  ASSERT_EQ(terrain.vertices.size(), 6u);
  EXPECT_EQ(terrain.TriangleCount(), 4u);
  // The terrain is centred on the origin: 2 cells of 5 span x from -5 to 5, and 1 cell spans z
  // from -2.5 to 2.5. The last vertex is the far right corner with height 5.
  EXPECT_EQ(terrain.vertices[5].position, (Vec3{5, 5, 2.5f}));
  for (size_t t = 0; t < terrain.TriangleCount(); ++t) EXPECT_GT(FaceNormal(terrain, t).y, 0);
  field.heights.resize(2);
  BuildTerrain(terrain, field);
  // Heights missing from the end of the list count as 0, and the grid keeps its full size.
  EXPECT_EQ(terrain.vertices[5].position.y, 0);
  field.columns = 0;
  BuildTerrain(terrain, field);
  EXPECT_TRUE(terrain.vertices.empty());
}

TEST(MeshShapesTest, TerrainTilesCoverTheWholeTerrainAndMeetWithoutASeam) {
  Heightfield field;
  field.columns = 5;
  field.rows = 3;
  field.cellSize = 2;
  // 6 by 4 corners take 24 heights. The remainders give an uneven but repeatable surface, so wrong
  // normals at tile edges would show.
  for (int i = 0; i < 24; ++i) field.heights.push_back(static_cast<float>((i * 7) % 5));
  Mesh whole("whole terrain");
  BuildTerrain(whole, field);
  std::vector<const Mesh*> tiles = BuildTerrainTiles("tiled terrain", field, 2);
  ASSERT_EQ(tiles.size(), 6u);  // 3 tiles across (the last one cell wide), 2 down
  size_t triangles = 0;
  for (const Mesh* tile : tiles) triangles += tile->TriangleCount();
  // Both come to 5 * 3 * 2 = 30 triangles, so no cell is lost or built twice at the tile borders.
  EXPECT_EQ(triangles, whole.TriangleCount());
  // Every tile vertex is a vertex of the whole terrain, normal included.
  for (const Mesh* tile : tiles) {
    for (const MeshVertex& v : tile->vertices) {
      auto same = std::find_if(whole.vertices.begin(), whole.vertices.end(), [&](const MeshVertex& w) {
        return Distance(w.position, v.position) < 1e-5f;
      });
      ASSERT_NE(same, whole.vertices.end());
      // Equal normals at a tile's edge mean they take in the slope of the neighbouring tile too.
      // Computed from one tile alone, they would leave a visible line in the lighting.
      EXPECT_LT(Distance(same->normal, v.normal), 1e-5f);
    }
  }
}

TEST(MeshTest, TrianglesWithIndicesPastTheVerticesAreDropped) {
  Mesh mesh("hand made");
  mesh.vertices = {{{0, 0, 0}, {0, 1, 0}, {}}, {{1, 0, 0}, {0, 1, 0}, {}}, {{0, 0, 1}, {0, 1, 0}, {}}};
  // The second triangle names vertex 7 of only three, and the last index has no partners to form a
  // triangle. MarkChanged drops both and keeps the first triangle.
  mesh.indices = {0, 2, 1, 0, 1, 7, 2};
  mesh.MarkChanged();
  EXPECT_EQ(mesh.indices, (std::vector<std::uint32_t>{0, 2, 1}));
  EXPECT_EQ(mesh.boundsMax(), (Vec3{1, 0, 1}));
  // The addresses are compared: asking for the same name twice gives one shared mesh, not two
  // equal ones.
  EXPECT_EQ(&Mesh::Get("shared"), &Mesh::Get("shared"));
}

}  // namespace
}  // namespace tr
