// The VideoNet stand-in: placements load by themselves once the SDK is
// initialised; a placement is ready while the tester says so.
#include "platform/core/Log.h"
#include "platform/services/SimulatedAdNetworks.h"

namespace tr {

namespace {

using Shared = SimulatedAdNetworks::Shared;

class SimVideoNet : public VideoNetSdk {
 public:
  explicit SimVideoNet(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  // The pointer is not owned. Callbacks read listener_ when they run, so a listener must be
  // replaced or set to null before it is destroyed, and a new one receives events still on their
  // way.
  void SetListener(VideoNetListener* listener) override { listener_ = listener; }

  void Initialize(const std::string& gameId, bool testMode) override {
    // A repeated call changes nothing and leaves no second pair of "initialise" steps in the
    // trace.
    if (initialized_) return;
    initialized_ = true;
    Log::Info("videonet: initialised for game " + gameId + (testMode ? " in test mode" : ""));
    shared_->Emit(AdNetworkId::VideoNet, AdPlacement::Interstitial, "initialise");
    shared_->Emit(AdNetworkId::VideoNet, AdPlacement::Rewarded, "initialise");
  }

  bool IsInitialized() const override { return initialized_; }

  bool IsReady(const std::string& placement) const override {
    return initialized_ && shared_->readiness[1][static_cast<int>(Kind(placement))] == AdReadiness::Ready;
  }

  void Show(const std::string& placement) override {
    AdPlacement kind = Kind(placement);
    if (!IsReady(placement)) {
      // Shared::Show is skipped here, so both steps are traced by hand; the error itself reaches
      // the listener through the handoff.
      shared_->Emit(AdNetworkId::VideoNet, kind, "show");
      shared_->Emit(AdNetworkId::VideoNet, kind, "failed");
      shared_->handoff.Post([this, placement] {
        if (listener_) listener_->OnVideoNetError("placement " + placement + " is not ready");
      });
      return;
    }
    shared_->Show(
        AdNetworkId::VideoNet, kind, placement,
        [this, placement] {
          if (listener_) listener_->OnVideoNetStart(placement);
        },
        [this, kind, placement](bool watched) {
          // The presenter reports watched as false for every interstitial, so the kind is tested
          // first; otherwise each interstitial would end as Skipped. A rewarded video closed early
          // does end as Skipped.
          bool finished = kind == AdPlacement::Interstitial || watched;
          if (kind == AdPlacement::Rewarded && watched) shared_->Emit(AdNetworkId::VideoNet, kind, "reward");
          shared_->Emit(AdNetworkId::VideoNet, kind, "closed");
          if (listener_) listener_->OnVideoNetFinish(placement, finished ? VideoNetResult::Finished : VideoNetResult::Skipped);
        });
  }

 private:
  // The game names its placements; the stand-in knows the rewarded one by its name.
  static AdPlacement Kind(const std::string& placement) {
    // Leaving out the first letter matches both "rewardedVideo" and "Rewarded". The rest is
    // case-sensitive, so "REWARDED" counts as an interstitial.
    return placement.find("ewarded") != std::string::npos ? AdPlacement::Rewarded : AdPlacement::Interstitial;
  }

  std::shared_ptr<Shared> shared_;
  VideoNetListener* listener_ = nullptr;
  bool initialized_ = false;
};

}  // namespace

std::unique_ptr<VideoNetSdk> MakeSimulatedVideoNet(std::shared_ptr<Shared> shared) {
  return std::make_unique<SimVideoNet>(std::move(shared));
}

}  // namespace tr
