/*
 * Gives the probe's class-wide members their storage and registers its members with reflection
 * under string names. Plain fields are bound straight to the member, while grip and muted go
 * through getter and setter, so a reflected write to grip is clamped by SetGrip. Operations are
 * bound as member or static functions.
 */
#include "tests/platform/core/TuningProbe.h"

namespace tr::coretest {

int TuningProbe::raceCount = 0;
bool TuningProbe::muted = false;

TR_REGISTER(TuningProbe, Component) {
  r.Field("boost", &TuningProbe::boost);
  r.Field("laps", &TuningProbe::laps);
  r.Field("speed", &TuningProbe::speed);
  r.Field("driver", &TuningProbe::driver);
  r.Field("mode", &TuningProbe::mode);
  r.Field("offset", &TuningProbe::offset);
  r.Field("tint", &TuningProbe::tint);
  r.Field("target", &TuningProbe::target);
  r.Field("probe", &TuningProbe::probe);
  r.Field("checkpoints", &TuningProbe::checkpoints);
  r.Field("names", &TuningProbe::names);
  r.Field("path", &TuningProbe::path);
  r.Property("grip", &TuningProbe::Grip, &TuningProbe::SetGrip);
  r.StaticField("raceCount", &TuningProbe::raceCount);
  r.StaticProperty("muted", &TuningProbe::Muted, &TuningProbe::SetMuted);
  // The class has no member of this name; the constant exists only in the registration.
  r.Constant("maxLaps", 9);
  r.Op("Reset", &TuningProbe::Reset);
  r.Op("AddLaps", &TuningProbe::AddLaps);
  r.Op("SetSpeed", &TuningProbe::SetSpeed);
  r.Op("Rename", &TuningProbe::Rename);
  r.Op("Celebrate", &TuningProbe::Celebrate);
  r.StaticOp("CountRace", &TuningProbe::CountRace);
}

// Registers nothing of its own; naming TuningProbe as the base is its whole content.
TR_REGISTER(FastTuningProbe, TuningProbe) {}

}  // namespace tr::coretest
