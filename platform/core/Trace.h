#pragma once
// The session trace: one observable effect a line, as JSON Lines
//   {"frame":N,"time":T,"kind":K,"args":[...]}
// Everything the player could notice (scenes, sounds, store writes, links,
// toasts...) is emitted here, so scripted sessions can check it.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace tr {

struct TraceEvent {
  std::int64_t frame = 0;
  double time = 0;
  std::string kind;
  ValueList args;
};

class Trace {
 public:
  void Emit(std::string_view kind, ValueList args = {});
  const std::vector<TraceEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }
  // Frame and time stamps come from the session clock.
  std::function<std::int64_t()> frameSource;
  std::function<double()> timeSource;
  // Every event is also written here as it happens, when set.
  std::ostream* sink = nullptr;

  static std::string ToJson(const TraceEvent& event);
  static Trace& Shared();

 private:
  std::vector<TraceEvent> events_;
};

}  // namespace tr
