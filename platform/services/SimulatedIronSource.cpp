// The ironSource stand-in: the interstitial loads when asked (answered on the
// next frame), the rewarded video is available while the tester says so.
#include "platform/core/Log.h"
#include "platform/services/SimulatedAdNetworks.h"

namespace tr {

namespace {

using Shared = SimulatedAdNetworks::Shared;
constexpr AdNetworkId kIron = AdNetworkId::IronSource;

// Interstitials go through a load and a ready flag, while rewarded videos follow the tester's
// setting directly. The posted callbacks capture a plain this, so the object has to exist for as
// long as the handoff may still run them.
class SimIronSource : public IronSourceSdk {
 public:
  explicit SimIronSource(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void Init(const std::string& appKey, IronSourceUnit unit) override {
    AdPlacement placement = unit == IronSourceUnit::Interstitial ? AdPlacement::Interstitial : AdPlacement::Rewarded;
    // The two units are initialised separately: initialising the interstitial does not make the
    // rewarded video available, which looks at its own slot, index 1.
    initialised_[static_cast<int>(placement)] = true;
    Log::Info("ironsource: initialised with app key " + appKey);
    shared_->Emit(kIron, placement, "initialise");
  }
  void SetClientSideCallbacks(bool) override {}
  std::string AdvertiserId() const override { return "00000000-0000-0000-0000-000000000000"; }
  void ValidateIntegration() override { Log::Info("ironsource: integration of the test stand-in is complete"); }

  void LoadInterstitial() override {
    shared_->Emit(kIron, AdPlacement::Interstitial, "request");
    // Read at the request, so a later change of the setting does not affect this load. NotReady
    // leaves the request without an event.
    AdReadiness readiness = Setting(AdPlacement::Interstitial);
    if (readiness == AdReadiness::NotReady) return;
    shared_->handoff.Post([this, readiness] {
      if (readiness == AdReadiness::Ready) {
        // Raised before the event, so a ready handler that calls ShowInterstitial finds the advert
        // loaded.
        interstitialReady_ = true;
        shared_->Emit(kIron, AdPlacement::Interstitial, "loaded");
        if (interstitialEvents.ready) interstitialEvents.ready();
      } else {
        shared_->Emit(kIron, AdPlacement::Interstitial, "failed");
        if (interstitialEvents.loadFailed) interstitialEvents.loadFailed("no fill");
      }
    });
  }
  bool IsInterstitialReady() const override { return interstitialReady_; }
  void ShowInterstitial() override {
    if (!interstitialReady_) {
      // Shared::Show is not reached on this path, so the "show" step is traced here. The failure
      // is posted, which means the caller gets showFailed from a later delivery and not from
      // within its own call.
      shared_->Emit(kIron, AdPlacement::Interstitial, "show");
      shared_->handoff.Post([this] {
        if (interstitialEvents.showFailed) interstitialEvents.showFailed("no interstitial loaded");
      });
      return;
    }
    // The load is used up here; the next show needs another LoadInterstitial.
    interstitialReady_ = false;
    shared_->Show(kIron, AdPlacement::Interstitial, "interstitial",
                  [this] {
                    // Both events belong to the same delivery, opened first, before the presenter
                    // starts timing the advert.
                    if (interstitialEvents.opened) interstitialEvents.opened();
                    if (interstitialEvents.showSucceeded) interstitialEvents.showSucceeded();
                  },
                  [this](bool) {
                    shared_->Emit(kIron, AdPlacement::Interstitial, "closed");
                    if (interstitialEvents.closed) interstitialEvents.closed();
                  });
  }

  bool IsRewardedVideoAvailable() const override {
    // There is no load step to wait for: availability is worked out on each call, so it follows
    // the tester's setting at once, but stays false until the rewarded unit has been initialised.
    return initialised_[1] && Setting(AdPlacement::Rewarded) == AdReadiness::Ready;
  }
  void ShowRewardedVideo() override {
    if (!IsRewardedVideoAvailable()) {
      shared_->Emit(kIron, AdPlacement::Rewarded, "show");
      shared_->handoff.Post([this] {
        if (rewardedEvents.showFailed) rewardedEvents.showFailed(509, "no rewarded video available");
      });
      return;
    }
    shared_->Show(kIron, AdPlacement::Rewarded, "rewarded",
                  [this] {
                    if (rewardedEvents.opened) rewardedEvents.opened();
                    if (rewardedEvents.started) rewardedEvents.started();
                  },
                  [this](bool watched) {
                    // A video watched to the end raises ended, rewarded with "coins" and 1, then
                    // closed. One closed early raises ended and closed, so ended alone does not
                    // mean a reward was earned.
                    if (rewardedEvents.ended) rewardedEvents.ended();
                    if (watched) {
                      shared_->Emit(kIron, AdPlacement::Rewarded, "reward");
                      if (rewardedEvents.rewarded) rewardedEvents.rewarded("coins", 1);
                    }
                    shared_->Emit(kIron, AdPlacement::Rewarded, "closed");
                    if (rewardedEvents.closed) rewardedEvents.closed();
                  });
  }
  // Pausing is only logged; it does not stop the presenter's timing or hold back posted events.
  void OnApplicationPause(bool paused) override { Log::Info(paused ? "ironsource: paused" : "ironsource: resumed"); }

 private:
  // Row 2 is the value of IronSource in AdNetworkId, and the two have to stay in step.
  AdReadiness Setting(AdPlacement placement) const { return shared_->readiness[2][static_cast<int>(placement)]; }

  std::shared_ptr<Shared> shared_;
  bool initialised_[2] = {false, false};
  bool interstitialReady_ = false;
};

}  // namespace

std::unique_ptr<IronSourceSdk> MakeSimulatedIronSource(std::shared_ptr<Shared> shared) {
  return std::make_unique<SimIronSource>(std::move(shared));
}

}  // namespace tr
