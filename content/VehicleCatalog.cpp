/*
 * Holds the fixed table of vehicles and turns an entry into the measurements its model is drawn
 * from. The table is built once and handed out by reference, so each caller reads the same
 * entries. Speed and mass stand in it twice, as display text and as numbers, and the two must be
 * changed together. VehicleDesignOf uses just the size, colour and shape, and derives wheels, body
 * and cabin from the size by fixed proportions.
 */
#include "content/VehicleCatalog.h"

#include <algorithm>

namespace content {

// Prices rise with the square of the index, so the last vehicles take many
// levels of rewards. Bigger bodies (the garage's far-camera vehicles) are
// heavier; every vehicle reaches at least 165 km/h, enough to keep pace with
// the fastest AI car (150 km/h) and to overtake the fastest rival (120 km/h).
const std::array<VehicleEntry, kVehicleCount>& VehicleCatalog() {
  using S = VehicleShape;
  // clang-format off
  static const std::array<VehicleEntry, kVehicleCount> catalog{{
      {0, "410 HP", "170 KM/H", "1250 KG", "62 %", {1.90f, 1.35f, 4.20f}, 1250.0f, {0.900f, 0.225f, 0.225f, 1.0f}, 170.0f, S::Sports},
      {900, "460 HP", "177 KM/H", "1303 KG", "73 %", {1.95f, 1.39f, 4.30f}, 1303.0f, {0.225f, 0.422f, 0.900f, 1.0f}, 177.0f, S::Sports},
      {1400, "510 HP", "184 KM/H", "1356 KG", "84 %", {2.00f, 1.43f, 4.40f}, 1356.0f, {0.619f, 0.900f, 0.225f, 1.0f}, 184.0f, S::Sedan},
      {1950, "310 HP", "191 KM/H", "1409 KG", "95 %", {1.90f, 1.47f, 4.50f}, 1409.0f, {0.900f, 0.225f, 0.816f, 1.0f}, 191.0f, S::Sedan},
      {2600, "450 HP", "198 KM/H", "1462 KG", "71 %", {1.95f, 1.35f, 4.60f}, 1462.0f, {0.225f, 0.900f, 0.787f, 1.0f}, 198.0f, S::Sports},
      {3400, "510 HP", "200 KM/H", "2165 KG", "82 %", {2.35f, 1.84f, 5.30f}, 2165.0f, {0.900f, 0.590f, 0.225f, 1.0f}, 200.0f, S::Suv},
      {4200, "480 HP", "167 KM/H", "1918 KG", "93 %", {2.25f, 1.88f, 5.40f}, 1918.0f, {0.393f, 0.225f, 0.900f, 1.0f}, 167.0f, S::Pickup},
      {5150, "540 HP", "179 KM/H", "1321 KG", "69 %", {1.95f, 1.47f, 4.40f}, 1321.0f, {0.254f, 0.900f, 0.225f, 1.0f}, 179.0f, S::Hatch},
      {6200, "680 HP", "181 KM/H", "2024 KG", "80 %", {2.35f, 1.80f, 5.60f}, 2024.0f, {0.900f, 0.225f, 0.451f, 1.0f}, 181.0f, S::Pickup},
      {7300, "476 HP", "188 KM/H", "2077 KG", "91 %", {2.25f, 1.84f, 5.70f}, 2077.0f, {0.225f, 0.648f, 0.900f, 1.0f}, 188.0f, S::Van},
      {8500, "430 HP", "200 KM/H", "1480 KG", "67 %", {1.95f, 1.43f, 4.20f}, 1480.0f, {0.845f, 0.900f, 0.225f, 1.0f}, 200.0f, S::Hatch},
      {9800, "467 HP", "207 KM/H", "1533 KG", "78 %", {2.00f, 1.47f, 4.30f}, 1533.0f, {0.758f, 0.225f, 0.900f, 1.0f}, 207.0f, S::Hatch},
      {11200, "504 HP", "174 KM/H", "1286 KG", "89 %", {1.90f, 1.35f, 4.40f}, 1286.0f, {0.225f, 0.900f, 0.561f, 1.0f}, 174.0f, S::Sports},
      {12650, "541 HP", "176 KM/H", "1989 KG", "65 %", {2.30f, 1.84f, 5.60f}, 1989.0f, {0.900f, 0.364f, 0.225f, 1.0f}, 176.0f, S::Suv},
      {14200, "578 HP", "188 KM/H", "1392 KG", "76 %", {2.00f, 1.43f, 4.60f}, 1392.0f, {0.225f, 0.282f, 0.900f, 1.0f}, 188.0f, S::Sedan},
      {15900, "615 HP", "195 KM/H", "1445 KG", "87 %", {1.90f, 1.47f, 4.20f}, 1445.0f, {0.479f, 0.900f, 0.225f, 1.0f}, 195.0f, S::Hatch},
      {17600, "652 HP", "202 KM/H", "1498 KG", "63 %", {1.95f, 1.35f, 4.30f}, 1498.0f, {0.900f, 0.225f, 0.676f, 1.0f}, 202.0f, S::Sports},
      {19450, "689 HP", "209 KM/H", "1251 KG", "74 %", {2.00f, 1.39f, 4.40f}, 1251.0f, {0.225f, 0.873f, 0.900f, 1.0f}, 209.0f, S::Sedan},
      {21400, "406 HP", "171 KM/H", "1954 KG", "85 %", {2.25f, 1.88f, 5.60f}, 1954.0f, {0.900f, 0.730f, 0.225f, 1.0f}, 171.0f, S::Van},
      {23400, "443 HP", "183 KM/H", "1357 KG", "96 %", {1.95f, 1.47f, 4.60f}, 1357.0f, {0.980f, 0.780f, 0.120f, 1.0f}, 183.0f, S::Taxi},
      {25500, "480 HP", "190 KM/H", "1410 KG", "72 %", {2.00f, 1.35f, 4.20f}, 1410.0f, {0.225f, 0.900f, 0.336f, 1.0f}, 190.0f, S::Hatch},
      {27700, "517 HP", "197 KM/H", "1463 KG", "83 %", {1.90f, 1.39f, 4.30f}, 1463.0f, {0.900f, 0.225f, 0.311f, 1.0f}, 197.0f, S::Sedan},
      {30000, "554 HP", "199 KM/H", "2166 KG", "94 %", {2.30f, 1.88f, 5.50f}, 2166.0f, {0.225f, 0.508f, 0.900f, 1.0f}, 199.0f, S::Bus},
      {32350, "591 HP", "171 KM/H", "1269 KG", "70 %", {2.00f, 1.47f, 4.50f}, 1269.0f, {0.705f, 0.900f, 0.225f, 1.0f}, 171.0f, S::Suv},
      {34800, "628 HP", "178 KM/H", "1322 KG", "81 %", {1.90f, 1.35f, 4.60f}, 1322.0f, {0.898f, 0.225f, 0.900f, 1.0f}, 178.0f, S::Sedan},
      {37400, "665 HP", "185 KM/H", "1375 KG", "92 %", {1.95f, 1.39f, 4.20f}, 1375.0f, {0.225f, 0.900f, 0.701f, 1.0f}, 185.0f, S::Hatch},
      {40000, "382 HP", "187 KM/H", "2078 KG", "68 %", {2.35f, 1.88f, 5.40f}, 2078.0f, {0.900f, 0.504f, 0.225f, 1.0f}, 187.0f, S::Pickup},
      {42750, "419 HP", "199 KM/H", "1481 KG", "79 %", {1.90f, 1.47f, 4.40f}, 1481.0f, {0.307f, 0.225f, 0.900f, 1.0f}, 199.0f, S::Sedan},
      {45600, "456 HP", "206 KM/H", "1534 KG", "90 %", {1.95f, 1.35f, 4.50f}, 1534.0f, {0.920f, 0.930f, 0.950f, 1.0f}, 206.0f, S::Police},
      {48500, "493 HP", "168 KM/H", "1937 KG", "66 %", {2.35f, 1.84f, 5.70f}, 1937.0f, {0.900f, 0.225f, 0.537f, 1.0f}, 168.0f, S::Suv},
  }};
  // clang-format on
  return catalog;
}

// The catalogue's height is the whole vehicle's: a lower body with the cabin
// on it, in the proportions the level's cars are drawn with; tall vehicles
// ride on bigger wheels.
VehicleDesign VehicleDesignOf(const VehicleEntry& vehicle) {
  // The comparison is strict, so a height of exactly 1.6 keeps the small wheels. The table's
  // heights lie either between 1.35 and 1.47 or between 1.80 and 1.88, well clear of the limit.
  // Height alone decides, not the shape: the one Suv that is 1.47 tall gets the small wheels.
  constexpr float kTallBody = 1.6f;  // metres: from here on the bigger wheels
  tr::VehicleLook look;
  tr::Vec3 size = vehicle.bodySize;
  look.wheelRadius = size.y > kTallBody ? 0.4f : 0.35f;
  // An axle one radius up puts the bottom of the wheel at ground level, so the two values must
  // stay equal.
  look.axleHeight = look.wheelRadius;
  look.bodyLift = 0.05f;
  // The 0.55 here and the cabin's 0.45 add up to the whole height: 1.35 splits into 0.7425 and
  // 0.6075. Changing one share without the other changes how tall the vehicle stands.
  look.bodySize = {size.x, size.y * 0.55f, size.z};
  // Narrower than the body and half as long: a vehicle 1.90 wide and 4.20 long gets a cabin 1.615
  // by 2.10.
  look.cabinSize = {size.x * 0.85f, size.y * 0.45f, size.z * 0.5f};
  // Negative z is towards the rear. At a length of 4.20 the cabin moves back 0.252, covering
  // -1.302 to 0.798 of a body that reaches 2.10 either way.
  look.cabinShift = -size.z * 0.06f;
  // Three fifths of the length: 4.20 gives 2.52 and 5.70, the longest in the table, gives 3.42.
  // The limits take effect only below 4 or above 6 metres, so no present entry reaches them; they
  // keep the axles plausible for new ones.
  look.wheelBase = std::clamp(size.z * 0.6f, 2.4f, 3.6f);
  // Brings each side's wheels in by 0.15 from the body's edge: a width of 1.90 gives a track of
  // 1.60.
  look.trackWidth = size.x - 0.3f;
  look.bodyColor = vehicle.color;
  return {vehicle.shape, look};
}

}  // namespace content
