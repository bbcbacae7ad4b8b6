// Return reminders on the app's pause and resume, the one-off custom
// notification, and what a restart keeps.
#include <gtest/gtest.h>

#include <memory>

#include "EngagementRig.h"
#include "game/engagement/Notify.h"
#include "platform/calendar/DateText.h"
#include "platform/calendar/WallClock.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/services/ScheduledNotifications.h"

namespace engagementtest {
namespace {

// The folder is declared before the rig and so outlives it. It also stays the same across Restart,
// while each rig gets a new store in memory, so what survives a restart comes from the folder.
class ReturnRemindersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clock is fixed before the first rig is built, so the reminders start from a known time.
    tr::WallClock::SetUnderTest(*tr::ParseDateText("2024-03-15T12:00:00"), tr::TimeZone::Utc());
    Restart();
  }
  void TearDown() override {
    rig.reset();
    tr::WallClock::UseSystem();
  }
  // The app again from the start, on the same data folder.
  void Restart() {
    // The old rig must go before the new one is made: its destructor clears the current services,
    // and run later it would clear those of the new rig.
    rig.reset();
    rig = std::make_unique<EngagementRig>();
    // This swaps in notifications kept in the folder, and does so before Notify is created.
    tr::InstallScheduledNotifications(rig->services, folder.Path(), false);
    notify = rig->engine->world().CreateObject("Notify")->AddComponent<Notify>();
    rig->Play(1.0 / 60);
  }
  // Returns a snapshot, so call it again after each change.
  std::vector<tr::PendingNotification> Pending() const { return rig->services.notifications->Pending(); }

  tr::TempDataFolder folder;
  std::unique_ptr<EngagementRig> rig;
  Notify* notify = nullptr;
};

TEST_F(ReturnRemindersTest, PausingSchedulesThreeReminders) {
  rig->engine->world().BroadcastApplicationPause(true);
  std::vector<tr::PendingNotification> pending = Pending();
  // Stops the test on a wrong count, since the loop below indexes three entries.
  ASSERT_EQ(pending.size(), 3u);
  struct Expected {
    double delay;
    const char* text;
    const char* icon;
  };
  const Expected expected[] = {{3 * 3600, "You are missing your rewards, Tap to collect.", "heart"},
                               {12 * 3600, "Come and play your favourite game.", "star"},
                               {24 * 3600, "You are missing your rewards, Tap to collect.", "bell"}};
  for (size_t i = 0; i < 3; ++i) {
    const tr::NotificationRequest& r = pending[i].request;
    // No frame runs between the pause and this check, so the full delay is still left, 10800
    // seconds for the first.
    EXPECT_NEAR(pending[i].secondsLeft, expected[i].delay, 0.01);
    EXPECT_EQ(r.title, "Tether Rush");
    EXPECT_EQ(r.text, expected[i].text);
    EXPECT_EQ(r.smallIcon, expected[i].icon);
    EXPECT_EQ(r.smallIconColor, (tr::Color{0, 0.6f, 1, 1}));
  }
}

TEST_F(ReturnRemindersTest, PausingTwiceLeavesExactlyThreeAndResumingCancelsThem) {
  rig->engine->world().BroadcastApplicationPause(true);
  // Ten seconds pass so that the two sets can be told apart: a reminder kept from the first pause
  // would have 10790 seconds left, not 10800.
  rig->Play(10);
  rig->engine->world().BroadcastApplicationPause(true);
  ASSERT_EQ(Pending().size(), 3u);
  EXPECT_NEAR(Pending()[0].secondsLeft, 3 * 3600, 0.01);  // a fresh set
  rig->engine->world().BroadcastApplicationPause(false);
  EXPECT_TRUE(Pending().empty());
  rig->engine->world().BroadcastApplicationPause(false);  // nothing to cancel: still fine
  EXPECT_TRUE(Pending().empty());
}

TEST_F(ReturnRemindersTest, ARestartKeepsThePendingReminders) {
  rig->engine->world().BroadcastApplicationPause(true);
  // Restart does not send a resume, so nothing cancels the reminders on the way.
  Restart();
  EXPECT_EQ(Pending().size(), 3u);
  rig->engine->world().BroadcastApplicationPause(false);
  // The cancelling must reach the folder as well, or the old reminders would come back here.
  Restart();
  EXPECT_TRUE(Pending().empty());
}

TEST_F(ReturnRemindersTest, TheCustomNotificationTakesAMessageFromTheList) {
  notify->content = {"First", "Second"};
  notify->ScheduleCustom();
  std::vector<tr::PendingNotification> pending = Pending();
  ASSERT_EQ(pending.size(), 1u);
  const tr::NotificationRequest& r = pending[0].request;
  EXPECT_NEAR(pending[0].secondsLeft, 300, 0.01);
  // Either message is accepted, as the test does not control which one is picked.
  EXPECT_TRUE(r.text == "First" || r.text == "Second") << r.text;
  EXPECT_GE(r.id, 0);
  // The upper bound is one below the largest 32-bit signed integer.
  EXPECT_LE(r.id, 2147483646);
  EXPECT_EQ(r.title, "Tether Rush");
  EXPECT_EQ(r.smallIcon, "heart");
  EXPECT_EQ(r.smallIconColor, (tr::Color{0, 0.5f, 0, 1}));
  EXPECT_EQ(r.largeIcon, "app_icon");
  EXPECT_EQ(r.ticker, "Ticker");
  EXPECT_TRUE(r.sound && r.vibration && r.light);
}

TEST_F(ReturnRemindersTest, AnEmptyContentListSchedulesNothing) {
  // With no messages there is nothing to pick from, so the call must end without scheduling.
  notify->content.clear();
  notify->ScheduleCustom();
  EXPECT_TRUE(Pending().empty());
}

TEST_F(ReturnRemindersTest, ADueReminderIsDeliveredWhileTheGameRuns) {
  // A single message makes the delivered text certain.
  notify->content = {"Back soon"};
  notify->ScheduleCustom();
  // The delay is 300 seconds: at 299 nothing may have arrived, and the two seconds that follow
  // carry the game past it.
  rig->Play(299);
  EXPECT_TRUE(rig->asked.toasts.empty());
  rig->Play(2);
  EXPECT_EQ(rig->asked.toasts, std::vector<std::string>{"Tether Rush: Back soon"});
  EXPECT_TRUE(Pending().empty());
}

}  // namespace
}  // namespace engagementtest
