#pragma once
// The simulated networks' adverts in the window: a full-screen test advert
// over every canvas, naming the network and the placement. In play it can be
// closed after a few seconds (a rewarded one counts as watched to the end
// once its countdown is over, and as closed early before); in a stepped run
// (script or screenshot) it closes on the session clock like a headless one.
#include <functional>
#include <memory>

#include "platform/services/SimulatedAdNetworks.h"

namespace tr {

inline constexpr float kTestAdvertCloseAfter = 3;     // seconds before the close button appears
inline constexpr float kTestAdvertRewardSeconds = 5;  // a rewarded advert watched this long pays

// `stepped`: close on the session clock instead of the player's button.
std::unique_ptr<AdPresenter> MakeTestAdvertPresenter(bool stepped, std::function<double()> clock);

}  // namespace tr
