/*
 * Saves a moment to the store as text and measures the time since then. SaveDate writes UTC ticks
 * marked as local; CheckDate reads them back, shifts them to the zone's wall clock and subtracts
 * them from the local time now. Both sides of the subtraction must be local readings, or the
 * zone's offset would show up as elapsed time.
 */
#include "game/engagement/TimeMaster.h"

#include "platform/calendar/BinaryDate.h"
#include "platform/calendar/DateText.h"
#include "platform/calendar/WallClock.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

TimeMaster* TimeMaster::instance = nullptr;

namespace {

// A date as the wall clock of this zone reads it, whatever kind it was saved as.
std::int64_t AsLocalTicks(tr::BinaryDate date) {
  // Only the Local kind carries UTC ticks. Saved at 10:00 UTC in a zone two hours ahead, it reads
  // as 12:00; other kinds are taken as they stand.
  if (date.kind != tr::DateKind::Local) return date.ticks;
  return tr::WallClock::Zone().UtcToLocal(date.ticks);
}

}  // namespace

void TimeMaster::Awake() {
  instance = this;
  // Replaces any key the registered field held before; one set after Awake stays in use.
  saveLocation = kSaveKey;
}

void TimeMaster::SaveDate() {
  std::int64_t binary = tr::ToBinary({tr::WallClock::NowUtcTicks(), tr::DateKind::Local});
  tr::Store().SetString(saveLocation, std::to_string(binary));
}

std::int64_t TimeMaster::SavedLocalTicks() const {
  std::string stored = tr::Store().GetString(saveLocation, kNothingSaved);
  std::optional<tr::BinaryDate> saved = tr::ParseBinaryDate(stored);
  if (!saved) {
    tr::Log::Warn("saved date \"" + stored + "\" under " + saveLocation + " holds no date; read as nothing saved");
    // The same text a missing key yields, so both cases give the same result.
    saved = tr::ParseBinaryDate(kNothingSaved);
  }
  return AsLocalTicks(*saved);
}

float TimeMaster::CheckDate() {
  currentDate = tr::WallClock::NowLocalTicks();
  // A difference of 25,000,000 ticks gives 2.5 seconds; a saved date later than now gives a
  // negative result.
  double seconds = static_cast<double>(currentDate - SavedLocalTicks()) / tr::kTicksPerSecond;
  return static_cast<float>(seconds);
}

std::string TimeMaster::currentDateText() const { return tr::FormatDateText(currentDate); }

void TimeMaster::SetCurrentDateText(std::string text) {
  std::optional<std::int64_t> ticks = tr::ParseDateText(text);
  if (!ticks) {
    tr::Log::Warn("currentDate \"" + text + "\" is no date such as 2024-03-15T12:34:56.789; kept as it was");
    return;
  }
  currentDate = *ticks;
}

TR_REGISTER(TimeMaster, tr::Component) {
  r.Instance(&TimeMaster::instance);
  r.Property("currentDate", &TimeMaster::currentDateText, &TimeMaster::SetCurrentDateText);
  r.Field("saveLocation", &TimeMaster::saveLocation);
  r.Op("SaveDate", &TimeMaster::SaveDate);
  r.Op("CheckDate", &TimeMaster::CheckDateAndKeep);
}
