#include "content/model/VehicleShapes.h"

#include <string>

#include "platform/core/Log.h"

namespace content {

namespace {

using C = CargoKind;
using K = RoofKit;

constexpr ShapeProfile kSedan{{{{0, .40f}, {.05f, .52f}, {.28f, .54f}, {.68f, .54f}, {.95f, .46f}, {1, .36f}}},
                               .54f, .24f, .72f, .36f, .58f, .76f, 1, CargoKind::None, 0, 0, RoofKit::None};
// The cab at the front of a truck or tanker; what rides behind it is the cargo.
constexpr ShapeProfile kCab{{{{0, .30f}, {.02f, .34f}, {.5f, .34f}, {.90f, .36f}, {.98f, .34f}, {1, .30f}}},
                            .55f, .76f, .99f, .77f, .96f, .88f, 0, CargoKind::Box, .02f, .72f, RoofKit::None};

constexpr ShapeProfile WithRoof(ShapeProfile profile, RoofKit kit) {
  profile.roofKit = kit;
  return profile;
}

constexpr ShapeProfile WithCargo(ShapeProfile profile, CargoKind cargo, float from) {
  profile.cargo = cargo;
  profile.cargoFrom = from;
  return profile;
}

// Indexed by VehicleShape. Each silhouette differs where a player looks
// first: the bonnet's length, the cabin's place and lean, what rides behind it.
// clang-format off
const std::array<ShapeProfile, 11> kProfiles{{
    // Hatch: short bonnet, upright tail, glass to the back.
    {{{{0, .42f}, {.04f, .52f}, {.25f, .55f}, {.72f, .55f}, {.95f, .47f}, {1, .38f}}},
     .55f, .04f, .74f, .08f, .54f, .78f, 1, C::None, 0, 0, K::None},
    kSedan,  // bonnet, cabin in the middle, boot
    // Sports: long low bonnet, small cabin set back, spoiler.
    {{{{0, .46f}, {.05f, .54f}, {.30f, .56f}, {.62f, .52f}, {.95f, .38f}, {1, .32f}}},
     .55f, .26f, .66f, .38f, .56f, .70f, 0, C::None, 0, 0, K::Spoiler},
    // SUV: tall body, long glasshouse, square tail.
    {{{{0, .50f}, {.03f, .58f}, {.2f, .60f}, {.76f, .60f}, {.96f, .54f}, {1, .46f}}},
     .60f, .03f, .74f, .05f, .64f, .86f, 2, C::None, 0, 0, K::None},
    // Pickup: cab forward, open bed behind it.
    {{{{0, .52f}, {.03f, .58f}, {.3f, .58f}, {.74f, .58f}, {.96f, .53f}, {1, .45f}}},
     .58f, .40f, .74f, .43f, .66f, .86f, 0, C::Bed, .03f, .39f, K::None},
    // Van: one box with a short nose.
    {{{{0, .44f}, {.02f, .50f}, {.5f, .50f}, {.84f, .50f}, {.97f, .44f}, {1, .36f}}},
     .50f, .02f, .86f, .02f, .74f, .90f, 2, C::None, 0, 0, K::None},
    kCab,                                  // truck: a tall box behind the cab
    WithCargo(kCab, C::Tank, .03f),        // tanker: a round tank
    // Bus: glass down the whole side.
    {{{{0, .40f}, {.02f, .42f}, {.5f, .42f}, {.95f, .42f}, {.99f, .40f}, {1, .36f}}},
     .42f, .02f, .985f, .03f, .97f, .94f, 5, C::None, 0, 0, K::None},
    WithRoof(kSedan, K::TaxiSign),  // taxi
    WithRoof(kSedan, K::LightBar),  // police
}};
// clang-format on

}  // namespace

const ShapeProfile& ProfileOf(VehicleShape shape) {
  auto index = static_cast<size_t>(shape);
  if (index >= kProfiles.size()) {
    tr::Log::Error("unknown vehicle shape " + std::to_string(index) + "; drawn as a sedan");
    index = static_cast<size_t>(VehicleShape::Sedan);
  }
  return kProfiles[index];
}

}  // namespace content
