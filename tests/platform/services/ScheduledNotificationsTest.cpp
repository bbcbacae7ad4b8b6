// The notification schedule in the data folder: it survives a restart, every
// change is on disk when the call returns, due notifications are delivered
// once, and a damaged file is kept aside rather than lost.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/calendar/DateText.h"
#include "platform/calendar/WallClock.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/services/AppForeground.h"
#include "platform/services/ScheduledNotifications.h"

namespace {

// ScheduledNotifications is run on a JSON file in a temporary folder, with the wall clock set to
// noon UTC and moved on by engine frames. Open always starts a new service on the same file, so a
// second one shows what is on disk while the first still lives. Pass only moves time; due
// notifications are handed over when a test calls Poll, and the callback notes their texts in
// delivered. The last test covers AppForeground, which needs none of this.
class ScheduledNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override { tr::WallClock::SetUnderTest(*tr::ParseDateText("2024-03-15T12:00:00"), tr::TimeZone::Utc()); }
  // The clock under test holds for the whole process, so later tests would run at this fixed date
  // if it were not put back.
  void TearDown() override { tr::WallClock::UseSystem(); }

  std::unique_ptr<tr::ScheduledNotifications> Open() {
    return std::make_unique<tr::ScheduledNotifications>(
        file(), nullptr, [this](const tr::NotificationRequest& r) { delivered.push_back(r.text); });
  }
  std::filesystem::path file() const { return folder.Path() / "notifications.json"; }
  static tr::NotificationRequest Request(int id, const char* text, double delay) {
    tr::NotificationRequest request;
    request.id = id;
    request.title = "Tether Rush";
    request.text = text;
    request.delaySeconds = delay;
    request.smallIcon = "star";
    request.smallIconColor = {0, 0.6f, 1, 1};
    return request;
  }
  // Moves time in frames of a tenth of a second: Pass(1.5) runs 15 frames. A remainder below a
  // tenth is dropped.
  void Pass(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) engine.Frame(0.1);
  }

  tr::Engine engine;  // its unscaled time drives the clock under test
  tr::TempDataFolder folder;
  std::vector<std::string> delivered;
};

TEST_F(ScheduledNotificationsTest, ARestartKeepsTheScheduleWithItsTimeLeft) {
  {
    auto service = Open();
    service->Schedule(Request(1, "three hours", 3 * 3600));
    service->Schedule(Request(2, "five minutes", 300));
    Pass(60);
  }
  auto reopened = Open();
  std::vector<tr::PendingNotification> pending = reopened->Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].request.text, "five minutes");  // soonest first
  // 300 seconds minus the 60 that passed before the restart. The tolerance covers the rounding of
  // 600 added steps of 0.1.
  EXPECT_NEAR(pending[0].secondsLeft, 240, 0.01);
  EXPECT_EQ(pending[1].request.smallIcon, "star");
  EXPECT_FLOAT_EQ(pending[1].request.smallIconColor.g, 0.6f);
}

TEST_F(ScheduledNotificationsTest, EachChangeIsOnDiskBeforeTheCallReturns) {
  auto service = Open();
  service->Schedule(Request(1, "a", 100));
  service->Schedule(Request(2, "b", 200));
  EXPECT_EQ(Open()->Pending().size(), 2u);  // read while the first is still open, as after a crash
  service->Cancel(1);
  EXPECT_EQ(Open()->Pending().size(), 1u);
  service->Schedule(Request(2, "b again", 50));  // the same id replaces
  // Only id 2 was left after the cancel, so a count of 1 shows that the new request took the old
  // one's place and was not added beside it.
  ASSERT_EQ(Open()->Pending().size(), 1u);
  EXPECT_EQ(Open()->Pending()[0].request.text, "b again");
  service->CancelAll();
  EXPECT_TRUE(Open()->Pending().empty());
}

TEST_F(ScheduledNotificationsTest, DeliversEachOnceWhenItFallsDue) {
  auto service = Open();
  service->Schedule(Request(1, "soon", 2));
  service->Schedule(Request(2, "later", 5));
  Pass(1);
  service->Poll();
  EXPECT_TRUE(delivered.empty());
  // Now 2.5 seconds in, past the first delay of 2 but short of the second of 5. The second Poll
  // that follows must not deliver "soon" again.
  Pass(1.5);
  service->Poll();
  service->Poll();
  EXPECT_EQ(delivered, std::vector<std::string>{"soon"});
  EXPECT_EQ(Open()->Pending().size(), 1u);  // delivered ones leave the file too
  Pass(3);
  service->Poll();
  EXPECT_EQ(delivered, (std::vector<std::string>{"soon", "later"}));
  EXPECT_TRUE(service->Pending().empty());
}

TEST_F(ScheduledNotificationsTest, ADelayThatIsNoTimeDeliversAtOnce) {
  auto service = Open();
  service->Schedule(Request(1, "negative", -5));
  // Comparisons with NaN are false, so a plain test for "no time left" would never hold and the
  // notification would wait for ever.
  service->Schedule(Request(2, "not a number", std::numeric_limits<double>::quiet_NaN()));
  service->Poll();
  EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(ScheduledNotificationsTest, ADamagedFileIsKeptAsideAndTheScheduleStartsEmpty) {
  // Four kinds of damage: text that is not JSON, an entry whose id has the wrong type, valid JSON
  // of the wrong shape, and an empty file.
  for (const char* damage : {"{not json", "{\"pending\":[{\"id\":\"x\"}]}", "[]", ""}) {
    { std::ofstream(file(), std::ios::trunc) << damage; }
    auto service = Open();
    EXPECT_TRUE(service->Pending().empty()) << damage;
    std::filesystem::path aside = file();
    aside += ".unreadable";
    ASSERT_TRUE(std::filesystem::exists(aside)) << damage;
    std::ifstream kept(aside);
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, damage);
    // After the damage the service must still be able to save, so the new entry has to be readable
    // by another service on the same path.
    service->Schedule(Request(1, "fresh", 10));
    EXPECT_EQ(Open()->Pending().size(), 1u);
    // Removed so that the next round's check cannot be met by the file this round put aside.
    std::filesystem::remove(aside);
  }
}

// Losing the focus and being minimised both count as background. A call returns true when the app
// enters it, false when it leaves it, and nothing when the state stays as it was, so a caller
// acting on the value pauses once per stay.
TEST(AppForegroundTest, OnePausePerStayInTheBackground) {
  tr::AppForeground app;
  EXPECT_EQ(app.Focused(false), std::optional<bool>(true));
  EXPECT_EQ(app.Minimised(true), std::nullopt);   // already in the background
  EXPECT_EQ(app.Minimised(false), std::nullopt);  // shown again, but still without the focus
  EXPECT_EQ(app.Focused(true), std::optional<bool>(false));
  EXPECT_EQ(app.Focused(true), std::nullopt);
  // Minimising is enough by itself: the app still has the focus here and goes to the background
  // all the same.
  EXPECT_EQ(app.Minimised(true), std::optional<bool>(true));
  EXPECT_EQ(app.Minimised(false), std::optional<bool>(false));
}

}  // namespace
