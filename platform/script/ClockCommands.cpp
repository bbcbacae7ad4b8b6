// The wall clock and the pending notifications under test:
//   clock "2024-03-15T12:34:56.789" [zone "America/New_York"]   (UTC without a zone)
//   expect notifications OP N
//   expect notification "TEXT" [in SECONDS [~ TOL]]
// Every session starts with the clock at kSessionClock in UTC, so dates in
// the trace repeat from run to run; `clock` sets it anew, before or after
// `start`, and from there it advances with the session's time.
#include <algorithm>

#include "platform/calendar/DateText.h"
#include "platform/calendar/WallClock.h"
#include "platform/script/LineReader.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/services/Services.h"

namespace tr {

namespace {

// Must stay a text that ParseDateText accepts, since the session-start hook below dereferences the
// parsed result directly.
constexpr const char* kSessionClock = "2025-01-01T12:00:00";

// Carries the date and zone already parsed, so running it just hands them to the shared WallClock;
// the session argument is not used.
class ClockCommand : public ScriptCommand {
 public:
  ClockCommand(std::int64_t local, TimeZone timeZone) : localTicks(local), zone(std::move(timeZone)) {}
  void Run(ScriptSession&) const override { WallClock::SetUnderTest(localTicks, zone); }
  std::int64_t localTicks;
  TimeZone zone;
};

// The date has to be quoted, while the zone name may also stand bare, since a slash does not end a
// word. Both are checked here, so a bad date or an unknown zone is reported as a ScriptError from
// parsing and not when the command runs.
std::unique_ptr<ScriptCommand> ParseClock(LineReader& in) {
  std::string text = in.QuotedText("a local date and time such as \"2024-03-15T12:34:56.789\"");
  std::optional<std::int64_t> local = ParseDateText(text);
  if (!local)
    throw ScriptError("expected a local date and time such as \"2024-03-15T12:34:56.789\", found \"" + text + "\"");
  TimeZone zone = TimeZone::Utc();
  if (in.TakeWord("zone")) {
    std::string name = in.Name("a time zone name such as \"America/New_York\"");
    std::optional<TimeZone> loaded = TimeZone::Load(name);
    if (!loaded) throw ScriptError("expected a time zone of the system's tz database, found \"" + name + "\"");
    zone = std::move(*loaded);
  }
  return std::make_unique<ClockCommand>(*local, std::move(zone));
}

// Without a notification service the list is empty, so a count of 0 holds then.
std::vector<PendingNotification> PendingNow() {
  NotificationService* service = Services::Current().notifications.get();
  return service ? service->Pending() : std::vector<PendingNotification>{};
}

std::string Listed(const std::vector<PendingNotification>& pending) {
  if (pending.empty()) return "none pending";
  std::string out;
  for (const PendingNotification& p : pending) {
    out +=
        (out.empty() ? "" : ", ") + Value(p.request.text).ToString() + " in " + Value(p.secondsLeft).ToString() + " s";
  }
  return out;
}

class CountCondition : public ScriptCondition {
 public:
  CompareOp op = CompareOp::Equal;
  std::int64_t count = 0;
  std::string Describe() const override {
    return "pending notifications " + std::string(OpText(op)) + " " + std::to_string(count);
  }
  // The count goes at the front of the found text and the list behind it, so a failure with
  // nothing pending reads "0 (none pending)".
  ConditionResult Evaluate(ScriptSession&) const override {
    std::vector<PendingNotification> pending = PendingNow();
    auto n = static_cast<std::int64_t>(pending.size());
    return ConditionResult(Compare(Value(n), op, Value(count), 0), std::to_string(n) + " (" + Listed(pending) + ")");
  }
};

// Holds when at least one pending notification matches; others beside it do not matter. The
// message must be equal in full. With 60 seconds and a tolerance of 2, anything due in 58 to 62
// seconds matches, both ends included.
class PendingCondition : public ScriptCondition {
 public:
  std::string text;
  std::optional<double> seconds;
  // Counts only with seconds set; ParsePending then replaces this 0 by the reader's tolerance,
  // which has a default of its own when the line gives no "~".
  double tolerance = 0;
  std::string Describe() const override {
    std::string what = "a pending notification " + Value(text).ToString();
    return seconds ? what + " due in " + Value(*seconds).ToString() + " s" : what;
  }
  ConditionResult Evaluate(ScriptSession&) const override {
    std::vector<PendingNotification> pending = PendingNow();
    bool held = std::any_of(pending.begin(), pending.end(), [this](const PendingNotification& p) {
      return p.request.text == text && (!seconds || std::abs(p.secondsLeft - *seconds) <= tolerance);
    });
    return ConditionResult(held, Listed(pending));
  }
};

std::unique_ptr<ScriptCondition> ParseCount(LineReader& in) {
  auto condition = std::make_unique<CountCondition>();
  condition->op = in.Op();
  condition->count = in.Integer("a number of notifications");
  return condition;
}

std::unique_ptr<ScriptCondition> ParsePending(LineReader& in) {
  auto condition = std::make_unique<PendingCondition>();
  condition->text = in.QuotedText("the notification's message");
  if (in.TakeWord("in")) {
    condition->seconds = in.Number("the seconds until it is due");
    condition->tolerance = in.Tolerance();
  }
  return condition;
}

// The variable exists for its initialiser, which registers the commands during static
// initialisation; its value is not read. The session-start hook resets the clock, so a time set by
// an earlier session's clock command does not carry over.
[[maybe_unused]] const bool registered = [] {
  ScriptRegistry& registry = ScriptRegistry::Get();
  registry.AddCommand("clock", &ParseClock);
  registry.AddCondition("notifications", &ParseCount);
  registry.AddCondition("notification", &ParsePending);
  registry.AddSessionStart(
      [](ScriptSession&) { WallClock::SetUnderTest(*ParseDateText(kSessionClock), TimeZone::Utc()); });
  return true;
}();

}  // namespace

}  // namespace tr
