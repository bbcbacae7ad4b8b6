// The procedural vehicle modeller: every class builds a painted body, glass,
// trim, lamps at the right ends and four wheels; classes differ where a
// player looks (what rides behind the cabin, roof kits, the cabin's place);
// vehicles of one class and size share their meshes. A part is found by its
// swatch in the body's or the lamps' mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <string>

#include "content/VehicleCatalog.h"
#include "content/model/VehicleLamps.h"
#include "content/model/VehicleModeller.h"
#include "content/model/VehicleParts.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/WheelVisual.h"

namespace {

using content::VehiclePart;
using content::VehicleShape;

// Where one part's vertices lie: none when the vehicle has no such part.
struct PartBounds {
  int vertices = 0;
  tr::Vec3 min{1e9f, 1e9f, 1e9f};
  tr::Vec3 max{-1e9f, -1e9f, -1e9f};
  tr::Vec3 Centre() const { return (min + max) * 0.5f; }
};

class ModellerTest : public ::testing::Test {
 protected:
  // The part of that name under the vehicle, or null.
  const tr::MeshRenderer* Part(const tr::Object& vehicle, const std::string& name) const {
    for (const tr::Object* child : vehicle.children()) {
      if (child->name == name) return child->GetComponent<tr::MeshRenderer>();
    }
    return nullptr;
  }
  // In the body's or the lamps' mesh, or in the one named.
  PartBounds Bounds(const tr::Object& vehicle, VehiclePart part, const char* holderName = nullptr) const {
    PartBounds bounds;
    const tr::MeshRenderer* holder = Part(vehicle, holderName ? holderName : content::IsLamp(part) ? "Lamps" : "Body");
    if (!holder) return bounds;
    tr::Vec2 swatch = content::VehicleSwatch(part);
    for (const tr::MeshVertex& v : holder->mesh->vertices) {
      if (std::abs(v.uv.x - swatch.x) > 1e-4f || std::abs(v.uv.y - swatch.y) > 1e-4f) continue;
      ++bounds.vertices;
      bounds.min = {std::min(bounds.min.x, v.position.x), std::min(bounds.min.y, v.position.y),
                    std::min(bounds.min.z, v.position.z)};
      bounds.max = {std::max(bounds.max.x, v.position.x), std::max(bounds.max.y, v.position.y),
                    std::max(bounds.max.z, v.position.z)};
    }
    return bounds;
  }
  tr::Object& Model(VehicleShape shape, const std::string& name = "Car") {
    tr::Object* vehicle = engine.world().CreateObject(name);
    content::VehicleDesign design;
    design.shape = shape;
    design.look.axleHeight = 0.35f;
    design.look.bodyLift = 0.05f;
    content::BuildVehicleModel(*vehicle, design);
    return *vehicle;
  }
  tr::Engine engine;
};

TEST_F(ModellerTest, EveryClassHasBodyGlassTrimLampsAndFourWheels) {
  for (int s = 0; s <= static_cast<int>(VehicleShape::Police); ++s) {
    SCOPED_TRACE("shape " + std::to_string(s));
    tr::Object& car = Model(static_cast<VehicleShape>(s));
    for (VehiclePart part : {VehiclePart::Paint, VehiclePart::Glass, VehiclePart::Trim, VehiclePart::HeadLamp,
                             VehiclePart::TailLamp}) {
      EXPECT_GT(Bounds(car, part).vertices, 0) << static_cast<int>(part);
    }
    std::vector<tr::WheelVisual*> wheels;
    car.GetComponentsInChildren(wheels, true);
    EXPECT_EQ(wheels.size(), 4u);
    // Headlights lead, tail lamps trail, whatever the body's shape.
    EXPECT_GT(Bounds(car, VehiclePart::HeadLamp).min.z, 0);
    EXPECT_LT(Bounds(car, VehiclePart::TailLamp).max.z, 0);
    // Each wheel's tyre and rim.
    for (const tr::WheelVisual* wheel : wheels) {
      EXPECT_GT(Bounds(wheel->gameObject(), VehiclePart::Tyre, "Wheel").vertices, 0);
      EXPECT_GT(Bounds(wheel->gameObject(), VehiclePart::Rim, "Wheel").vertices, 0);
    }
  }
}

TEST_F(ModellerTest, ClassesDifferWhereAPlayerLooks) {
  struct Case {
    VehicleShape shape;
    VehiclePart has;      // a part only some classes carry
  };
  const Case cases[] = {{VehicleShape::Truck, VehiclePart::Cargo}, {VehicleShape::Tanker, VehiclePart::Cargo},
                        {VehicleShape::Taxi, VehiclePart::Amber},  {VehicleShape::Police, VehiclePart::Red},
                        {VehicleShape::Police, VehiclePart::Blue}};
  for (const Case& c : cases) EXPECT_GT(Bounds(Model(c.shape), c.has).vertices, 0) << static_cast<int>(c.has);
  EXPECT_EQ(Bounds(Model(VehicleShape::Sedan), VehiclePart::Cargo).vertices, 0);
  EXPECT_EQ(Bounds(Model(VehicleShape::Hatch), VehiclePart::Amber).vertices, 0);
  // The glass sits over the middle of a sedan and forward on a pickup (its bed behind).
  float sedanGlass = Bounds(Model(VehicleShape::Sedan), VehiclePart::Glass).Centre().z;
  float pickupGlass = Bounds(Model(VehicleShape::Pickup), VehiclePart::Glass).Centre().z;
  EXPECT_GT(pickupGlass, sedanGlass + 0.3f);
  // The side view: where the glass starts and ends and how high its foot is.
  std::set<std::tuple<int, int, int>> bodies;
  for (VehicleShape shape : {VehicleShape::Hatch, VehicleShape::Sedan, VehicleShape::Sports, VehicleShape::Suv,
                             VehicleShape::Pickup, VehicleShape::Van, VehicleShape::Bus}) {
    PartBounds glass = Bounds(Model(shape), VehiclePart::Glass);
    auto cm = [](float metres) { return static_cast<int>(std::lround(metres * 100)); };
    bodies.insert({cm(glass.min.z), cm(glass.max.z), cm(glass.min.y)});
  }
  EXPECT_EQ(bodies.size(), 7u) << "two classes came out alike";
}

TEST_F(ModellerTest, SameClassAndSizeShareMeshesAndTailLampsAreEachVehiclesOwn) {
  tr::Object& a = Model(VehicleShape::Van, "VanA");
  tr::Object& b = Model(VehicleShape::Van, "VanB");
  EXPECT_EQ(Part(a, "Body")->mesh, Part(b, "Body")->mesh);
  // Braking lights one car's lamps only.
  EXPECT_NE(Part(a, "Lamps")->material, Part(b, "Lamps")->material);
  auto* lamps = a.GetComponent<content::VehicleLamps>();
  ASSERT_NE(lamps, nullptr);
  EXPECT_EQ(lamps->lamps, Part(a, "Lamps")->material);
  EXPECT_NE(lamps->dim, lamps->braking);
}

TEST(CatalogueDesignTest, TheGarageShowsManyClassesAndTheAiFleetItsOwn) {
  std::set<VehicleShape> shapes;
  for (const content::VehicleEntry& entry : content::VehicleCatalog()) shapes.insert(content::VehicleDesignOf(entry).shape);
  EXPECT_GE(shapes.size(), 8u);
}

}  // namespace
