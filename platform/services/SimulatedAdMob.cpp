// The AdMob stand-in: a load is answered on the frame after it was asked,
// "ready" meaning it succeeds; "fails-to-load" fails it and "not-ready"
// leaves it unanswered.
#include "platform/core/Log.h"
#include "platform/services/SimulatedAdNetworks.h"

namespace tr {

namespace {

using Shared = SimulatedAdNetworks::Shared;

// Runs the load of one AdMob object: the answer comes through the handoff.
template <class Events>
void AnswerLoad(Shared& shared, AdPlacement placement, std::weak_ptr<bool> loadedFlag, Events* events,
                std::weak_ptr<void> alive) {
  shared.Emit(AdNetworkId::AdMob, placement, "request");
  // The setting is read when the load is asked for and travels with the posted answer, so changing
  // it before the next delivery does not alter this load. NotReady posts nothing, and neither
  // event comes.
  AdReadiness readiness = shared.readiness[0][static_cast<int>(placement)];
  if (readiness == AdReadiness::NotReady) return;
  shared.handoff.Post([&shared, placement, readiness, loadedFlag, events, alive] {
    // events points into the ad object, which may be gone by the time the answer runs. The weak
    // handles do not keep the object alive; they let the answer notice its absence and leave
    // before touching events.
    auto flag = loadedFlag.lock();
    if (!flag || alive.expired()) return;
    // Only Ready and FailsToLoad get this far. The flag is raised before the event, so a loaded
    // handler can call Show straight away.
    if (readiness == AdReadiness::Ready) {
      *flag = true;
      shared.Emit(AdNetworkId::AdMob, placement, "loaded");
      if (events->loaded) events->loaded();
    } else {
      shared.Emit(AdNetworkId::AdMob, placement, "failed");
      if (events->failedToLoad) events->failedToLoad("no fill");
    }
  });
}

// An interstitial that needs a fresh load for each show. It has to be owned by a shared_ptr, as
// CreateInterstitial arranges: otherwise weak_from_this is empty, and load answers and show events
// are dropped.
class SimInterstitial : public AdMobInterstitial, public std::enable_shared_from_this<SimInterstitial> {
 public:
  explicit SimInterstitial(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void LoadAd() override {
    if (destroyed_) return;
    AnswerLoad(*shared_, AdPlacement::Interstitial, loaded_, &events, weak_from_this());
  }
  // Both tests are needed: a load answer already posted when Destroy ran can still raise the flag
  // afterwards, and destroyed_ keeps the advert from counting as loaded then.
  bool IsLoaded() const override { return *loaded_ && !destroyed_; }
  void Show() override {
    if (!IsLoaded()) {
      Log::Info("admob: interstitial shown before it loaded");
      return;
    }
    *loaded_ = false;
    // The advert opens and closes on later polls. With a weak pointer, an interstitial released in
    // the meantime gets no events and is not kept alive by the show.
    std::weak_ptr<SimInterstitial> self = weak_from_this();
    shared_->Show(AdNetworkId::AdMob, AdPlacement::Interstitial, "interstitial",
                  [self] {
                    if (auto s = self.lock(); s && s->events.opening) s->events.opening();
                  },
                  [self](bool) {
                    auto s = self.lock();
                    if (!s) return;
                    s->shared_->Emit(AdNetworkId::AdMob, AdPlacement::Interstitial, "closed");
                    // A single close raises both events, closed first and closedAgain right after
                    // it.
                    if (s->events.closed) s->events.closed();
                    if (s->events.closedAgain) s->events.closedAgain();
                  });
  }
  void Destroy() override {
    destroyed_ = true;
    *loaded_ = false;
  }
  bool IsDestroyed() const override { return destroyed_; }

 private:
  std::shared_ptr<Shared> shared_;
  std::shared_ptr<bool> loaded_ = std::make_shared<bool>(false);
  bool destroyed_ = false;
};

// The rewarded video, reused for show after show. Show clears the loaded flag, so LoadAd has to be
// called and answered again before the next one.
class SimRewarded : public AdMobRewardedVideo, public std::enable_shared_from_this<SimRewarded> {
 public:
  explicit SimRewarded(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void LoadAd(const std::string&) override {
    AnswerLoad(*shared_, AdPlacement::Rewarded, loaded_, &events, weak_from_this());
  }
  bool IsLoaded() const override { return *loaded_; }
  void Show() override {
    if (!IsLoaded()) {
      Log::Info("admob: rewarded video shown before it loaded");
      return;
    }
    *loaded_ = false;
    std::weak_ptr<SimRewarded> self = weak_from_this();
    shared_->Show(AdNetworkId::AdMob, AdPlacement::Rewarded, "rewarded",
                  [self] {
                    auto s = self.lock();
                    if (!s) return;
                    if (s->events.opening) s->events.opening();
                    if (s->events.started) s->events.started();
                  },
                  [self](bool watched) {
                    auto s = self.lock();
                    if (!s) return;
                    // The reward comes before closed, so a listener already knows at closed
                    // whether it was earned. When the video is closed early, watched is false and
                    // closed is the only event.
                    if (watched) {
                      s->shared_->Emit(AdNetworkId::AdMob, AdPlacement::Rewarded, "reward");
                      if (s->events.rewarded) s->events.rewarded("coins", 1);
                    }
                    s->shared_->Emit(AdNetworkId::AdMob, AdPlacement::Rewarded, "closed");
                    if (s->events.closed) s->events.closed();
                  });
  }

 private:
  std::shared_ptr<Shared> shared_;
  std::shared_ptr<bool> loaded_ = std::make_shared<bool>(false);
};

class SimAdMob : public AdMobSdk {
 public:
  explicit SimAdMob(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void Initialize(std::function<void()> done) override {
    shared_->Emit(AdNetworkId::AdMob, AdPlacement::Interstitial, "initialise");
    shared_->Emit(AdNetworkId::AdMob, AdPlacement::Rewarded, "initialise");
    // Posted rather than called, so the callback runs when the handoff delivers and not inside
    // Initialize.
    if (done) shared_->handoff.Post(std::move(done));
  }
  std::shared_ptr<AdMobInterstitial> CreateInterstitial(const std::string&) override {
    return std::make_shared<SimInterstitial>(shared_);
  }
  std::shared_ptr<AdMobRewardedVideo> RewardedVideo() override {
    // Created on first use and then returned to every caller, so the handlers set on it and its
    // loaded flag are shared as well.
    if (!rewarded_) rewarded_ = std::make_shared<SimRewarded>(shared_);
    return rewarded_;
  }

 private:
  std::shared_ptr<Shared> shared_;
  std::shared_ptr<SimRewarded> rewarded_;
};

}  // namespace

std::unique_ptr<AdMobSdk> MakeSimulatedAdMob(std::shared_ptr<Shared> shared) {
  return std::make_unique<SimAdMob>(std::move(shared));
}

}  // namespace tr
