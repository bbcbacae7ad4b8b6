#pragma once
// The date keeper: saves the present moment under a store key and tells how
// many seconds have passed since the saved one. Dates are kept in the signed
// 64-bit binary form as decimal text (see platform/calendar/BinaryDate.h);
// the game's own dates come from the wall clock (WallClock) in its zone.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

class TimeMaster : public tr::Component {
  TR_COMPONENT(TimeMaster)

 public:
  static TimeMaster* instance;
  static inline const std::string kSaveKey = "LastSavedDate1";
  // What a missing key reads as: tick 1 of year 1, of no particular zone.
  static inline const std::string kNothingSaved = "1";

  std::int64_t currentDate = 0;  // local ticks (100 ns since year 1) at the last check
  std::string saveLocation;      // the store key of the saved date

  void SaveDate();
  // Seconds from the saved date to now; before any save, the time since year 1.
  float CheckDate();

  // `currentDate` as a local reading, "2024-03-15T12:34:56.789".
  std::string currentDateText() const;
  void SetCurrentDateText(std::string text);
  // CheckDate as buttons and scripts call it, for what it leaves in currentDate.
  void CheckDateAndKeep() { CheckDate(); }

  void Awake() override;

 private:
  // The saved date as local ticks; a stored text that holds no date reads as nothing saved (logged).
  std::int64_t SavedLocalTicks() const;
};
