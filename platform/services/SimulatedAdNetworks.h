#pragma once
// Stand-ins for the three ad network SDKs, for the desktop and for tests.
// They answer like the SDKs do (loads, readiness, shows and their events,
// each event handed through AdHandoff to the main thread), and a tester sets
// what each network does: whether a placement is ready, not ready or fails to
// load, and whether a rewarded video is watched to the end or closed early.
// Every network starts ready and completing. Everything they do is traced
// as `ad NETWORK PLACEMENT STEP`.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdHandoff.h"
#include "platform/services/AdNetworks.h"

namespace tr {

enum class AdNetworkId { AdMob = 0, VideoNet = 1, IronSource = 2 };
enum class AdPlacement { Interstitial = 0, Rewarded = 1 };
enum class AdReadiness { Ready, NotReady, FailsToLoad };

const char* NetworkName(AdNetworkId network);     // "admob", "videonet", "ironsource"
const char* PlacementName(AdPlacement placement);  // "interstitial", "rewarded"

// Shows the test advert a network was asked to show and says when it closed
// (true: a rewarded one was watched to the end).
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void Present(AdNetworkId network, AdPlacement placement, const std::string& placementName,
                       bool closesEarly, std::function<void(bool watched)> closed) = 0;
  // Main thread, every frame: closes what is due.
  virtual void Poll() = 0;
};

// Closes on the session clock: an interstitial 1 s after it opened; a
// rewarded one reports its reward after 1 s and closes, or closes after
// 0.5 s without reward when told it closes early.
std::unique_ptr<AdPresenter> MakeTimedAdPresenter(std::function<double()> clock);

class SimulatedAdNetworks : public AdNetworks {
 public:
  explicit SimulatedAdNetworks(std::unique_ptr<AdPresenter> presenter);
  ~SimulatedAdNetworks() override;

  AdMobSdk& AdMob() override;
  VideoNetSdk& VideoNet() override;
  IronSourceSdk& IronSource() override;
  void Poll() override;

  void SetReadiness(AdNetworkId network, AdPlacement placement, AdReadiness readiness);
  void SetClosesEarly(AdNetworkId network, bool closesEarly);
  AdReadiness Readiness(AdNetworkId network, AdPlacement placement) const;
  bool ClosesEarly(AdNetworkId network) const;

  // What the three stand-ins share: the tester's settings, the handoff, the presenter.
  struct Shared {
    std::array<std::array<AdReadiness, 2>, 3> readiness{};
    std::array<bool, 3> closesEarly{};
    AdHandoff handoff;
    std::unique_ptr<AdPresenter> presenter;
    bool showing = false;  // one advert on screen at a time
    void Emit(AdNetworkId network, AdPlacement placement, const char* step) const;
    // Presents the advert; `opened` runs on the frame after, `finished(watched)` when it closes.
    bool Show(AdNetworkId network, AdPlacement placement, const std::string& placementName,
              std::function<void()> opened, std::function<void(bool)> finished);
  };

 private:
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<AdMobSdk> admob_;
  std::unique_ptr<VideoNetSdk> videoNet_;
  std::unique_ptr<IronSourceSdk> ironSource_;
};

std::unique_ptr<AdMobSdk> MakeSimulatedAdMob(std::shared_ptr<SimulatedAdNetworks::Shared> shared);
std::unique_ptr<VideoNetSdk> MakeSimulatedVideoNet(std::shared_ptr<SimulatedAdNetworks::Shared> shared);
std::unique_ptr<IronSourceSdk> MakeSimulatedIronSource(std::shared_ptr<SimulatedAdNetworks::Shared> shared);

}  // namespace tr
