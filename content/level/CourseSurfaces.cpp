#include "content/level/CourseSurfaces.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "content/level/CourseGrid.h"
#include "content/level/LevelEnvironment.h"
#include "content/look/ProceduralTextures.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/Colliders.h"

namespace content {

namespace {

constexpr float kPieceLength = 100;
constexpr float kRoadCell = 5;
constexpr float kGroundCell = 10;
constexpr float kBankTop = -0.05f;      // the cliff face ends just under the road edge
constexpr float kRampLift = -0.02f;     // a ramp rises out of the road, so links sliding onto it meet no step
constexpr float kRampRow = 1.5f;        // metres between a ramp's rows
constexpr float kRampLipShare = 0.75f;  // the kicker rises over this share, then falls to the road
// A ray cast passes through a triangle mesh whose bounds hold the ray's start,
// so the player's ground probe (from the body's origin, about 0.7 m up) would
// miss a road collider that climbs more than that: colliders on slopes are
// split into runs that stay within this height.
constexpr float kColliderRise = 0.3f;
// Under everything lies one flat floor reaching far past the course, so a car
// that leaves the road anywhere, however fast, lands on "Ground" and never
// finds an edge to drop off: 600 m is more than a car at 240 km/h flies
// while falling from any road height the pieces build.
constexpr float kFloorMargin = 600;
constexpr float kFloorCell = 100;
constexpr float kFloorBelowBanks = 0.1f;  // just under the lowest bank, so the two never flicker
constexpr tr::Color kAsphalt{0.20f, 0.21f, 0.23f, 1};
constexpr tr::Color kRampPaint{0.85f, 0.55f, 0.15f, 1};

using Rows = std::vector<LineSample>;
using Run = std::pair<size_t, size_t>;  // first and last row

struct SurfaceKind {
  const char* name;
  const char* tag;
  const tr::Material* material;
  std::vector<Section> sections;
  float halfWidth;                 // of the road: where a bank's lean stops growing
  const std::vector<Span>* holes;  // stretches this surface leaves out
};

tr::Color TerrainColour(CourseTheme theme) {
  switch (theme) {
    case CourseTheme::snow:
      return {0.86f, 0.88f, 0.92f, 1};
    case CourseTheme::desert:
      return {0.80f, 0.66f, 0.42f, 1};
    case CourseTheme::city:
      return {0.42f, 0.42f, 0.44f, 1};
    case CourseTheme::water:
      return {0.34f, 0.50f, 0.30f, 1};
    default:
      return {0.30f, 0.52f, 0.22f, 1};
  }
}

const tr::Material& TerrainMaterial(CourseTheme theme) {
  SurfaceTexture detail = theme == CourseTheme::snow     ? SurfaceTexture::Snow
                          : theme == CourseTheme::desert ? SurfaceTexture::Sand
                                                         : SurfaceTexture::Grass;
  return DetailMaterial(detail, TerrainColour(theme));
}

Section RoadSection(float width) {
  Section s;
  AddRun(s, -width * 0.5f, width * 0.5f, 0, kRoadCell);
  return s;
}

// The terrain beside one road edge and the cliff face up to it; side -1 is the left.
Section BankSection(float width, float side) {
  Section s;
  float edge = width * 0.5f;
  AddRun(s, side * (edge + kGroundMargin), side * edge, -kGroundDrop, kGroundCell);
  s.emplace_back(side * edge, kBankTop);
  if (side > 0) std::reverse(s.begin(), s.end());
  return s;
}

Section UnderSection(float width) {
  Section s;
  AddRun(s, -width * 0.5f, width * 0.5f, -kGroundDrop, kRoadCell);
  return s;
}

// Walls at both edges and the rising top between them.
Section RampSection(float width) {
  Section s{{-width * 0.5f, 0}, {-width * 0.5f, kRampLift, true}};
  AddRun(s, -width * 0.5f, width * 0.5f, kRampLift, kRoadCell, true);
  s.emplace_back(width * 0.5f, 0);
  return s;
}

float RampProfile(const RampSpan& ramp, float distance) {
  float t = (distance - ramp.start) / ramp.length;
  if (ramp.shape == RampShape::Rise) return ramp.height * tr::Clamp01(t);
  if (ramp.shape == RampShape::Fall) return ramp.height * tr::Clamp01(1 - t);
  if (t <= kRampLipShare) return ramp.height * tr::Clamp01(t / kRampLipShare);
  return ramp.height * tr::Clamp01((1 - t) / (1 - kRampLipShare));
}

std::vector<Run> LevelRuns(const Rows& rows) {
  std::vector<Run> runs;
  for (size_t first = 0; first + 1 < rows.size();) {
    size_t last = first + 1;
    float low = std::min(rows[first].position.y, rows[last].position.y);
    float high = std::max(rows[first].position.y, rows[last].position.y);
    while (last + 1 < rows.size()) {
      float y = rows[last + 1].position.y;
      if (std::max(high, y) - std::min(low, y) > kColliderRise) break;
      low = std::min(low, y);
      high = std::max(high, y);
      ++last;
    }
    runs.push_back({first, last});
    first = last;
  }
  return runs;
}

Grid SweepAll(const Rows& rows, const SurfaceKind& kind) {
  Grid grid;
  grid.bankHalfWidth = kind.halfWidth;
  for (const Section& section : kind.sections) grid.Add(rows, section);
  return grid;
}

bool InHole(const SurfaceKind& kind, float distance) {
  if (!kind.holes) return false;
  for (const Span& hole : *kind.holes) {
    if (distance > hole.start + 1e-3f && distance < hole.end() - 1e-3f) return true;
  }
  return false;
}

// The rows in unbroken runs, leaving out the samples inside the surface's holes.
std::vector<Rows> Unbroken(const Rows& rows, const SurfaceKind& kind) {
  std::vector<Rows> runs(1);
  for (const LineSample& row : rows) {
    if (!InHole(kind, row.distance)) runs.back().push_back(row);
    else if (!runs.back().empty()) runs.emplace_back();
  }
  std::erase_if(runs, [](const Rows& run) { return run.size() < 2; });
  return runs;
}

void AddCollider(tr::Object& holder, const Grid& grid) { grid.WriteTo(*holder.AddComponent<tr::MeshCollider>()); }

// One drawn piece; its collider on itself when level enough, else one per level run on children.
void BuildRun(tr::World& world, tr::Object& parent, const std::string& meshName, const SurfaceKind& kind,
              const Rows& rows) {
  tr::Object* piece = world.CreateObject(kind.name, &parent);
  piece->tag = kind.tag;
  tr::Mesh& mesh = tr::Mesh::Get(meshName);
  SweepAll(rows, kind).WriteTo(mesh);
  piece->AddComponent<tr::MeshRenderer>(&mesh, kind.material)->castShadows = false;
  std::vector<Run> runs = LevelRuns(rows);
  if (runs.size() == 1) {
    AddCollider(*piece, SweepAll(rows, kind));
    return;
  }
  for (const Run& run : runs) {
    Rows part(rows.begin() + static_cast<long>(run.first), rows.begin() + static_cast<long>(run.second) + 1);
    tr::Object* holder = world.CreateObject(std::string(kind.name) + "Collider", piece);
    holder->tag = kind.tag;
    AddCollider(*holder, SweepAll(part, kind));
  }
}

// One drawn piece per unbroken run; its collider on itself when level enough, else one per level run on children.
void BuildPiece(tr::World& world, tr::Object& parent, const std::string& meshName, const SurfaceKind& kind,
                const Rows& rows) {
  std::vector<Rows> runs = Unbroken(rows, kind);
  for (size_t i = 0; i < runs.size(); ++i) {
    BuildRun(world, parent, i == 0 ? meshName : meshName + "_" + std::to_string(i), kind, runs[i]);
  }
}

CourseTheme ThemeAt(const CourseLine& line, CourseTheme first, float distance) {
  for (const ThemeGate& gate : line.themeGates) {
    if (gate.distance <= distance) first = gate.theme;
  }
  return first;
}

void BuildPieces(tr::World& world, int level, tr::Object& root, const CourseLine& line, float width,
                 CourseTheme theme) {
  const SurfaceKind road{"Road", "Untagged", &RoadMaterial(width), {RoadSection(width)}, width * 0.5f, &line.gaps};
  SurfaceKind ground{"Ground",
                     "Ground",
                     &TerrainMaterial(theme),
                     {BankSection(width, -1), BankSection(width, 1), UnderSection(width)},
                     width * 0.5f,
                     &line.bridges};
  const Rows& samples = line.samples;
  size_t first = 0;
  for (int piece = 1; first + 1 < samples.size(); ++piece) {
    size_t last = first + 1;
    while (last + 1 < samples.size() && samples[last].distance - samples[first].distance < kPieceLength) ++last;
    Rows rows(samples.begin() + static_cast<long>(first), samples.begin() + static_cast<long>(last) + 1);
    std::string prefix = "course" + std::to_string(level) + "_" + std::to_string(piece);
    ground.material = &TerrainMaterial(ThemeAt(line, theme, rows.front().distance));
    BuildPiece(world, root, prefix + "_road", road, rows);
    BuildPiece(world, root, prefix + "_ground", ground, rows);
    first = last;
  }
}

// The road runs on under each ramp, so the probe finds ground even where a ramp's bounds hold it.
void BuildRamps(tr::World& world, int level, tr::Object& root, const CourseLine& line, float width) {
  Section section = RampSection(width);
  int number = 0;
  for (const RampSpan& ramp : line.ramps) {
    Rows rows;
    int steps = std::max(2, static_cast<int>(std::ceil(ramp.length / kRampRow)));
    for (int i = 0; i <= steps; ++i) rows.push_back(line.At(ramp.start + ramp.length * i / steps));
    rows.push_back(line.At(ramp.start + ramp.length * kRampLipShare));
    std::sort(rows.begin(), rows.end(),
              [](const LineSample& a, const LineSample& b) { return a.distance < b.distance; });
    Grid grid;
    grid.bankHalfWidth = width * 0.5f;
    grid.Add(rows, section, [&ramp](const LineSample& s) { return RampProfile(ramp, s.distance); });
    tr::Object* piece = world.CreateObject("Ramp", &root);
    tr::Mesh& mesh = tr::Mesh::Get("course" + std::to_string(level) + "_ramp" + std::to_string(++number));
    grid.WriteTo(mesh);
    piece->AddComponent<tr::MeshRenderer>(&mesh, &DetailMaterial(SurfaceTexture::Concrete, kRampPaint));
    AddCollider(*piece, grid);
  }
}

void BuildCatchFloor(tr::World& world, int level, tr::Object& root, const CourseLine& line, CourseTheme theme) {
  if (line.samples.empty()) return;
  tr::Vec3 low = line.samples.front().position, high = low;
  for (const LineSample& s : line.samples) {
    low = {std::min(low.x, s.position.x), std::min(low.y, s.position.y), std::min(low.z, s.position.z)};
    high = {std::max(high.x, s.position.x), std::max(high.y, s.position.y), std::max(high.z, s.position.z)};
  }
  float y = low.y - kGroundDrop - kFloorBelowBanks;
  float across = high.x - low.x + 2 * kFloorMargin;
  float centre = 0.5f * (low.x + high.x);
  Rows rows;
  for (float z = low.z - kFloorMargin;; z += kFloorCell) {
    LineSample row;
    row.position = {centre, y, std::min(z, high.z + kFloorMargin)};
    row.distance = row.position.z;
    rows.push_back(row);
    if (z >= high.z + kFloorMargin) break;
  }
  Section section;
  AddRun(section, -0.5f * across, 0.5f * across, 0, kFloorCell);
  Grid grid;
  grid.Add(rows, section);
  tr::Object* floor = world.CreateObject("GroundFloor", &root);
  floor->tag = "Ground";
  tr::Mesh& mesh = tr::Mesh::Get("course" + std::to_string(level) + "_floor");
  grid.WriteTo(mesh);
  // Flat and under everything else: its shadow could only fall where nothing is drawn.
  floor->AddComponent<tr::MeshRenderer>(&mesh, &tr::Material::Colored(TerrainColour(theme)))->castShadows = false;
  AddCollider(*floor, grid);
}

}  // namespace

void BuildCourseSurfaces(tr::World& world, int levelNumber, tr::Object& levelRoot, const CourseLine& line,
                         float roadWidth, CourseTheme theme) {
  BuildPieces(world, levelNumber, levelRoot, line, roadWidth, theme);
  BuildRamps(world, levelNumber, levelRoot, line, roadWidth);
  BuildCatchFloor(world, levelNumber, levelRoot, line, theme);
}

}  // namespace content
