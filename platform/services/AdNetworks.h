#pragma once
// The three ad networks the game shows adverts from, each behind an
// interface shaped like its SDK: initialise, load, readiness, show, events.
// Whatever thread an SDK reports on, its events are handed to the main
// thread and run there, inside the frame loop, before they act. A real SDK
// replaces the simulated one (SimulatedAdNetworks.h) without touching the
// game.
#include <functional>
#include <memory>
#include <string>

namespace tr {

// ---- AdMob: one object per interstitial request, one rewarded-video object.

struct AdMobInterstitialEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> closedAgain;  // the game subscribes a second closed handler
  std::function<void()> leavingApplication;
};

class AdMobInterstitial {
 public:
  virtual ~AdMobInterstitial() = default;
  AdMobInterstitialEvents events;
  virtual void LoadAd() = 0;  // a default request
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;  // a destroyed object is never loaded again
  virtual bool IsDestroyed() const = 0;
};

struct AdMobRewardedEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& error)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> started;
  std::function<void(const std::string& type, double amount)> rewarded;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
};

class AdMobRewardedVideo {
 public:
  virtual ~AdMobRewardedVideo() = default;
  AdMobRewardedEvents events;
  virtual void LoadAd(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class AdMobSdk {
 public:
  virtual ~AdMobSdk() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<AdMobInterstitial> CreateInterstitial(const std::string& unitId) = 0;
  // The SDK's one rewarded-video object.
  virtual std::shared_ptr<AdMobRewardedVideo> RewardedVideo() = 0;
};

// ---- VideoNet: placements by name, one listener.

enum class VideoNetResult { Finished, Skipped, Failed };

class VideoNetListener {
 public:
  virtual ~VideoNetListener() = default;
  virtual void OnVideoNetReady(const std::string& /*placement*/) {}
  virtual void OnVideoNetStart(const std::string& /*placement*/) {}
  virtual void OnVideoNetError(const std::string& /*message*/) {}
  virtual void OnVideoNetFinish(const std::string& placement, VideoNetResult result) = 0;
};

class VideoNetSdk {
 public:
  virtual ~VideoNetSdk() = default;
  virtual void SetListener(VideoNetListener* listener) = 0;  // null: no listener
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement) = 0;
};

// ---- ironSource: one interstitial and one rewarded-video unit.

enum class IronSourceUnit { RewardedVideo, Interstitial };

struct IronSourceInterstitialEvents {
  std::function<void()> ready;
  std::function<void(const std::string& error)> loadFailed;
  std::function<void()> showSucceeded;
  std::function<void(const std::string& error)> showFailed;
  std::function<void()> clicked;
  std::function<void()> opened;
  std::function<void()> closed;
};

struct IronSourceRewardedEvents {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(bool available)> availabilityChanged;
  std::function<void()> started;
  std::function<void()> ended;
  std::function<void(const std::string& name, int amount)> rewarded;
  std::function<void(int code, const std::string& description)> showFailed;
  std::function<void()> clicked;
};

class IronSourceSdk {
 public:
  virtual ~IronSourceSdk() = default;
  IronSourceInterstitialEvents interstitialEvents;
  IronSourceRewardedEvents rewardedEvents;
  virtual void Init(const std::string& appKey, IronSourceUnit unit) = 0;
  virtual void SetClientSideCallbacks(bool on) = 0;
  virtual std::string AdvertiserId() const = 0;
  virtual void ValidateIntegration() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
};

// ---- The three together, as the game reaches them.

class AdNetworks {
 public:
  virtual ~AdNetworks() = default;
  virtual AdMobSdk& AdMob() = 0;
  virtual VideoNetSdk& VideoNet() = 0;
  virtual IronSourceSdk& IronSource() = 0;
  // Called by the frame loop, on the main thread: runs the events handed over since the last frame.
  virtual void Poll() = 0;
};

}  // namespace tr
