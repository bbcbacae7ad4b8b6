/*
 * Carries a simulated advert from the request to its close. Shared::Show posts the opening to the
 * handoff; when that runs, the presenter takes the advert and later reports its close, which goes
 * back through the handoff to the network that asked. The three networks hold the same Shared, so
 * its showing flag admits one advert at a time across all of them. Nothing advances unless
 * SimulatedAdNetworks::Poll is called regularly.
 */
#include "platform/services/SimulatedAdNetworks.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace tr {

const char* NetworkName(AdNetworkId network) {
  switch (network) {
    case AdNetworkId::AdMob: return "admob";
    case AdNetworkId::VideoNet: return "videonet";
    case AdNetworkId::IronSource: return "ironsource";
  }
  return "?";
}

const char* PlacementName(AdPlacement placement) {
  return placement == AdPlacement::Interstitial ? "interstitial" : "rewarded";
}

namespace {

class TimedAdPresenter : public AdPresenter {
 public:
  explicit TimedAdPresenter(std::function<double()> clock) : clock_(std::move(clock)) {}

  void Present(AdNetworkId, AdPlacement placement, const std::string&, bool closesEarly,
               std::function<void(bool)> closed) override {
    // With the clock at 10.0, a rewarded video closes at 11.0 with watched true, or at 10.5 with
    // watched false when it closes early. An interstitial closes at 11.0 either way, and its
    // watched is false.
    double after = placement == AdPlacement::Interstitial ? 1.0 : (closesEarly ? 0.5 : 1.0);
    bool watched = placement == AdPlacement::Rewarded && !closesEarly;
    shown_.push_back({clock_() + after, watched, std::move(closed)});
  }

  void Poll() override {
    double now = clock_();
    std::vector<Shown> due;
    std::erase_if(shown_, [&](Shown& s) {
      // The small tolerance absorbs floating-point rounding: an advert due at 1.0 closes when the
      // clock reads 0.9999999999, instead of waiting another frame.
      if (s.closesAt > now + 1e-9) return false;
      due.push_back(std::move(s));
      return true;
    });
    // The callbacks run once shown_ is settled, so one that presents another advert can add to the
    // list without breaking the removal above.
    for (Shown& s : due) s.closed(s.watched);
  }

 private:
  struct Shown {
    double closesAt;
    bool watched;
    std::function<void(bool)> closed;
  };
  std::function<double()> clock_;
  std::vector<Shown> shown_;
};

}  // namespace

std::unique_ptr<AdPresenter> MakeTimedAdPresenter(std::function<double()> clock) {
  return std::make_unique<TimedAdPresenter>(std::move(clock));
}

void SimulatedAdNetworks::Shared::Emit(AdNetworkId network, AdPlacement placement, const char* step) const {
  Trace::Shared().Emit("ad", {NetworkName(network), PlacementName(placement), step});
}

bool SimulatedAdNetworks::Shared::Show(AdNetworkId network, AdPlacement placement, const std::string& placementName,
                                       std::function<void()> opened, std::function<void(bool)> finished) {
  Emit(network, placement, "show");
  // A refused show has already been traced as "show", but neither opened nor finished will be
  // called; the return value is the only answer to the caller.
  if (showing) {
    Log::Warn(std::string(NetworkName(network)) + ": an advert is already on screen");
    return false;
  }
  // Set now and not when the advert opens, so a second request before the next delivery is refused
  // too.
  showing = true;
  bool early = closesEarly[static_cast<int>(network)];
  handoff.Post([this, network, placement, placementName, early, opened = std::move(opened),
                finished = std::move(finished)]() mutable {
    Emit(network, placement, "opened");
    if (opened) opened();
    // The presenter's clock starts when the advert is on screen; its close is handed over like any event.
    presenter->Present(network, placement, placementName, early,
                       [this, finished = std::move(finished)](bool watched) mutable {
                         handoff.Post([this, watched, finished = std::move(finished)] {
                           // Cleared before finished runs, so its handler can ask for the next
                           // advert at once.
                           showing = false;
                           finished(watched);
                         });
                       });
  });
  return true;
}

SimulatedAdNetworks::SimulatedAdNetworks(std::unique_ptr<AdPresenter> presenter)
    : shared_(std::make_shared<Shared>()) {
  for (auto& network : shared_->readiness) network.fill(AdReadiness::Ready);
  shared_->presenter = std::move(presenter);
  admob_ = MakeSimulatedAdMob(shared_);
  videoNet_ = MakeSimulatedVideoNet(shared_);
  ironSource_ = MakeSimulatedIronSource(shared_);
}

SimulatedAdNetworks::~SimulatedAdNetworks() = default;

AdMobSdk& SimulatedAdNetworks::AdMob() { return *admob_; }
VideoNetSdk& SimulatedAdNetworks::VideoNet() { return *videoNet_; }
IronSourceSdk& SimulatedAdNetworks::IronSource() { return *ironSource_; }

void SimulatedAdNetworks::Poll() {
  // Closes that fall due now travel through the handoff and run in this same poll.
  if (shared_->presenter) shared_->presenter->Poll();
  shared_->handoff.Deliver();
}

void SimulatedAdNetworks::SetReadiness(AdNetworkId network, AdPlacement placement, AdReadiness readiness) {
  // Loads already asked for keep the setting they read. Checks that read it live, such as
  // VideoNet's IsReady, change immediately.
  shared_->readiness[static_cast<int>(network)][static_cast<int>(placement)] = readiness;
}

void SimulatedAdNetworks::SetClosesEarly(AdNetworkId network, bool closesEarly) {
  shared_->closesEarly[static_cast<int>(network)] = closesEarly;
}

AdReadiness SimulatedAdNetworks::Readiness(AdNetworkId network, AdPlacement placement) const {
  return shared_->readiness[static_cast<int>(network)][static_cast<int>(placement)];
}

bool SimulatedAdNetworks::ClosesEarly(AdNetworkId network) const {
  return shared_->closesEarly[static_cast<int>(network)];
}

}  // namespace tr
