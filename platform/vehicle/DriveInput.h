#pragma once
// The one record every driver writes and every vehicle reads: keyboard,
// on-screen pedals, game controller, the AI path follower, the autopilot and
// a recorded replay all drive through it, so a vehicle never knows who drives.
#include <climits>

namespace tr {

struct DriveInput {
  static constexpr int kKeepGear = INT_MIN;

  float throttle = 0;   // 0..1
  float brake = 0;      // 0..1; held at a standstill it reverses (automatic gearing)
  float steer = 0;      // -1 (left) .. 1 (right)
  float handbrake = 0;  // 0..1
  int gearRequest = kKeepGear;  // -1 reverse, 0 neutral, 1.. forward; consumed once read

  // Values clamped into their ranges, NaN read as 0.
  DriveInput Clamped() const;
};

}  // namespace tr
