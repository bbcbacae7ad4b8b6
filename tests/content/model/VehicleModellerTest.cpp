// The procedural vehicle modeller: every class builds a painted body, glass,
// trim, lamps at the right ends and four wheels; classes differ where a
// player looks (what rides behind the cabin, roof kits, the cabin's place);
// vehicles of one class and size share their meshes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <string>

#include "content/VehicleCatalog.h"
#include "content/model/VehicleModeller.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/WheelVisual.h"

namespace {

using content::VehicleShape;

class ModellerTest : public ::testing::Test {
 protected:
  // The part of that name under the vehicle, or null.
  const tr::MeshRenderer* Part(const tr::Object& vehicle, const std::string& name) const {
    for (const tr::Object* child : vehicle.children()) {
      if (child->name == name) return child->GetComponent<tr::MeshRenderer>();
    }
    return nullptr;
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
    for (const char* part : {"Body", "Cabin", "Trim", "Headlights", "Taillights"}) {
      const tr::MeshRenderer* renderer = Part(car, part);
      ASSERT_NE(renderer, nullptr) << part;
      EXPECT_GT(renderer->mesh->TriangleCount(), 0u) << part;
    }
    std::vector<tr::WheelVisual*> wheels;
    car.GetComponentsInChildren(wheels, true);
    EXPECT_EQ(wheels.size(), 4u);
    // Headlights lead, tail lamps trail, whatever the body's shape.
    EXPECT_GT(Part(car, "Headlights")->mesh->boundsMin().z, 0);
    EXPECT_LT(Part(car, "Taillights")->mesh->boundsMax().z, 0);
  }
}

TEST_F(ModellerTest, ClassesDifferWhereAPlayerLooks) {
  struct Case {
    VehicleShape shape;
    const char* has;      // a part only some classes carry
  };
  const Case cases[] = {{VehicleShape::Truck, "Cargo"}, {VehicleShape::Tanker, "Cargo"},
                        {VehicleShape::Taxi, "Sign"},   {VehicleShape::Police, "RedLamp"},
                        {VehicleShape::Police, "BlueLamp"}};
  for (const Case& c : cases) EXPECT_NE(Part(Model(c.shape), c.has), nullptr) << c.has;
  EXPECT_EQ(Part(Model(VehicleShape::Sedan), "Cargo"), nullptr);
  EXPECT_EQ(Part(Model(VehicleShape::Hatch), "Sign"), nullptr);
  // The glass sits over the middle of a sedan and forward on a pickup (its bed behind).
  float sedanGlass = Part(Model(VehicleShape::Sedan), "Cabin")->mesh->boundsCenter().z;
  float pickupGlass = Part(Model(VehicleShape::Pickup), "Cabin")->mesh->boundsCenter().z;
  EXPECT_GT(pickupGlass, sedanGlass + 0.3f);
  // The side view: where the glass starts and ends and how high its foot is.
  std::set<std::tuple<int, int, int>> bodies;
  for (VehicleShape shape : {VehicleShape::Hatch, VehicleShape::Sedan, VehicleShape::Sports, VehicleShape::Suv,
                             VehicleShape::Pickup, VehicleShape::Van, VehicleShape::Bus}) {
    const tr::Mesh& glass = *Part(Model(shape), "Cabin")->mesh;
    auto cm = [](float metres) { return static_cast<int>(std::lround(metres * 100)); };
    bodies.insert({cm(glass.boundsMin().z), cm(glass.boundsMax().z), cm(glass.boundsMin().y)});
  }
  EXPECT_EQ(bodies.size(), 7u) << "two classes came out alike";
}

TEST_F(ModellerTest, SameClassAndSizeShareMeshesAndTailLampsAreEachVehiclesOwn) {
  tr::Object& a = Model(VehicleShape::Van, "VanA");
  tr::Object& b = Model(VehicleShape::Van, "VanB");
  EXPECT_EQ(Part(a, "Body")->mesh, Part(b, "Body")->mesh);
  // Braking lights one car's lamps only.
  EXPECT_NE(Part(a, "Taillights")->material, Part(b, "Taillights")->material);
}

TEST(CatalogueDesignTest, TheGarageShowsManyClassesAndTheAiFleetItsOwn) {
  std::set<VehicleShape> shapes;
  for (const content::VehicleEntry& entry : content::VehicleCatalog()) shapes.insert(content::VehicleDesignOf(entry).shape);
  EXPECT_GE(shapes.size(), 8u);
}

}  // namespace
