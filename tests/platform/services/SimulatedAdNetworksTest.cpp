// The simulated networks answer on the frame after the call that caused an
// event, from a thread of their own, always in the same order.
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Trace.h"
#include "platform/services/SimulatedAdNetworks.h"

namespace tr {
namespace {

TEST(AdHandoffTest, EventsRunOnTheMainThreadAtTheNextDeliveryInOrder) {
  AdHandoff handoff;
  std::vector<int> order;
  std::thread::id mainThread = std::this_thread::get_id();
  bool onMain = true;
  for (int i = 0; i < 50; ++i) {
    // Each lambda copies i, so the number it pushes is the one from its own round of the loop and
    // shows its place in the queue.
    handoff.Post([&, i] {
      order.push_back(i);
      onMain = onMain && std::this_thread::get_id() == mainThread;
      // Event 0 posts while a delivery is under way. Its 100 must stay out of that delivery, so
      // the first Deliver leaves 50 entries and the second adds the 51st.
      if (i == 0) handoff.Post([&] { order.push_back(100); });
    });
  }
  EXPECT_TRUE(order.empty());
  handoff.Deliver();
  ASSERT_EQ(order.size(), 50u) << "what an event posts waits for the next delivery";
  for (int i = 0; i < 50; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
  EXPECT_TRUE(onMain);
  handoff.Deliver();
  EXPECT_EQ(order.back(), 100);
}

TEST(SimulatedAdNetworksTest, ARewardedShowOpensNextFrameRewardsAfterOneSecondOrClosesEarlyWithout) {
  // The presenter reads this variable through the lambda, so assigning to it moves time without
  // any waiting.
  double now = 0;
  SimulatedAdNetworks networks(MakeTimedAdPresenter([&] { return now; }));
  Trace::Shared().Clear();
  IronSourceSdk& iron = networks.IronSource();
  iron.Init("key", IronSourceUnit::RewardedVideo);
  int rewards = 0;
  iron.rewardedEvents.rewarded = [&](const std::string&, int) { ++rewards; };
  iron.ShowRewardedVideo();
  auto steps = [] {
    std::vector<std::string> out;
    for (const TraceEvent& e : Trace::Shared().Events()) out.push_back(e.args[2].As<std::string>());
    return out;
  };
  EXPECT_EQ(steps(), (std::vector<std::string>{"initialise", "show"}));
  networks.Poll();
  EXPECT_EQ(steps().back(), "opened");
  // The show opened at 0, so 0.99 is just short of the full second and 1 is the first moment that
  // pays.
  now = 0.99;
  networks.Poll();
  EXPECT_EQ(rewards, 0);
  now = 1;
  networks.Poll();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(steps().back(), "closed");
  // The clock still stands at 1, so this show opens there and has closed half a second in. The
  // count stays at the 1 earned before.
  networks.SetClosesEarly(AdNetworkId::IronSource, true);
  iron.ShowRewardedVideo();
  networks.Poll();
  now = 1.5;
  networks.Poll();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(steps().back(), "closed");
  Trace::Shared().Clear();
}

}  // namespace
}  // namespace tr
