#pragma once
// The vehicle classes and the side profile each is drawn with. Heights are
// shares of the shell's height from its underside, lengths shares of its
// length from the rear bumper, so one profile serves every size of its class.
#include <array>

namespace content {

enum class VehicleShape { Hatch, Sedan, Sports, Suv, Pickup, Van, Truck, Tanker, Bus, Taxi, Police };

enum class CargoKind { None, Bed, Box, Tank };
enum class RoofKit { None, TaxiSign, LightBar, Spoiler };

struct BodyStation {
  float along;  // share of the length from the rear
  float top;    // share of the height: the top of the painted lower body here
};

struct ShapeProfile {
  std::array<BodyStation, 6> body;  // rear to front
  float belt;                       // where the glass starts (share of height)
  float glassRear, glassFront;      // the glass's foot, rear and front (share of length)
  float roofRear, roofFront;        // the roof's edges
  float roofWidth;                  // roof width as a share of the body's
  int pillars;                      // upright bars across the side glass
  CargoKind cargo;
  float cargoFrom, cargoTo;         // share of length
  RoofKit roofKit;
};

const ShapeProfile& ProfileOf(VehicleShape shape);

}  // namespace content
