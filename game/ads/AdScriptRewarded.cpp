// Rewarded videos: the rewarded order list picks the leading network, its
// waterfall shows the first network ready (or asks AdMob for a video and
// says so in a toast), and any network's "watched" pays the reward.
#include "game/ads/AdOrder.h"
#include "game/ads/AdScript.h"
#include "game/ads/RewardedVideoHandler.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/state/GameEnumsData.h"
#include "platform/core/Log.h"

namespace {

// The AdMob-led waterfall ends with this text, the other two with kTapAgain.
constexpr const char* kTryAgain = "Ads are not ready to show.Please try again.";
constexpr const char* kTapAgain = "Ads are not ready. Please Tap again.";

}  // namespace

// False both before the object exists and while its video is still loading; the null test has to
// come first.
bool AdScript::AdmobRewardedReady() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

bool AdScript::IronSourceRewardedReady() const {
  tr::AdNetworks* networks = Networks();
  return networks && networks->IronSource().IsRewardedVideoAvailable();
}

void AdScript::ShowIronSourceRewarded() {
  if (tr::AdNetworks* networks = Networks()) networks->IronSource().ShowRewardedVideo();
}

// Reads the network at the current position of the rewarded order list and runs its waterfall. A
// missing document or an empty lookup becomes kNoNetwork, which has no case here, so only the log
// line is written.
void AdScript::ShowRewardedVideo() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  std::optional<int> lead = config ? AdOrder::At(config->rewardedAdsOrderData, GameEnumsData::rewardedAdsOrder)
                                   : std::nullopt;
  switch (lead.value_or(AdOrder::kNoNetwork)) {
    case AdOrder::kAdMob: Priority_Admob_Reward(); break;
    case AdOrder::kVideoNet: Priority_VideoNet_Reward(); break;
    case AdOrder::kIronSource: Priority_IronSource_Reward(); break;
    default: tr::Log::Info("no network at rewarded order position " + std::to_string(GameEnumsData::rewardedAdsOrder));
  }
  // The position moves on whether or not a video was shown, and wraps after 2: calls starting at 0
  // use positions 0, 1, 2, then 0 again.
  GameEnumsData::rewardedAdsOrder += 1;
  if (GameEnumsData::rewardedAdsOrder > 2) GameEnumsData::rewardedAdsOrder = 0;
}

// Does not test readiness itself; the waterfalls ask VideoNetReady first. The outcome arrives
// later in OnVideoNetFinish.
void AdScript::ShowVideoNetRewardedAd() {
  if (tr::AdNetworks* networks = Networks()) networks->VideoNet().Show(videoNetRewardedVideoAd);
}

void AdScript::ShowAdmobRewardedAd() {
  if (AdmobRewardedReady()) rewardBasedVideo->Show();
  else tr::Log::Info("admob rewarded video is not loaded");
}

// The flag lets one AdMob request stand at a time; further calls return at once until the closed
// handler clears it.
void AdScript::RequestRewardBasedVideo() {
  if (admobRewardedAdRequested) return;
  // Returns before the flag is set, so a call made once the object exists can still load.
  if (!rewardBasedVideo) {
    tr::Log::Info("no admob rewarded video object yet: it is taken at the first menu page");
    return;
  }
  rewardBasedVideo->LoadAd(admobRewardedID);
  admobRewardedAdRequested = true;
}

void AdScript::Priority_Admob_Reward() {
  if (AdmobRewardedReady()) return ShowAdmobRewardedAd();
  if (VideoNetReady(videoNetRewardedVideoAd)) return ShowVideoNetRewardedAd();
  if (IronSourceRewardedReady()) return ShowIronSourceRewarded();
  // Reached when none of the three networks was ready: the request is for a later tap, and the
  // toast answers this one.
  RequestRewardBasedVideo();
  ShowToast(kTryAgain);
}

void AdScript::Priority_VideoNet_Reward() {
  if (VideoNetReady(videoNetRewardedVideoAd)) return ShowVideoNetRewardedAd();
  if (AdmobRewardedReady()) return ShowAdmobRewardedAd();
  // Requested before ironSource is tried, so an AdMob video is being fetched even when ironSource
  // serves this tap.
  RequestRewardBasedVideo();
  if (IronSourceRewardedReady()) return ShowIronSourceRewarded();
  ShowToast(kTapAgain);
}

void AdScript::Priority_IronSource_Reward() {
  if (IronSourceRewardedReady()) return ShowIronSourceRewarded();
  if (!rewardBasedVideo) {
    tr::Log::Info("ironsource rewarded video is not available");
    return;
  }
  if (AdmobRewardedReady()) return ShowAdmobRewardedAd();
  if (VideoNetReady(videoNetRewardedVideoAd)) return ShowVideoNetRewardedAd();
  RequestRewardBasedVideo();
  if (IronSourceRewardedReady()) return ShowIronSourceRewarded();
  ShowToast(kTapAgain);
}

// The common end of a watched video for all three networks: VideoNet comes through
// OnVideoNetFinish, AdMob and ironSource through their rewarded events.
void AdScript::VideoSuccessEvent() {
  if (RewardedVideoHandler::_instance) RewardedVideoHandler::_instance->Video_SuccessEvent();
  else tr::Log::Warn("a rewarded video was watched but no reward handler is running");
  // After an AdMob video the flag is still set here, so the next load waits for the closed event.
  // After another network's video this can start an AdMob load straight away.
  if (!admobRewardedAdRequested) RequestRewardBasedVideo();
}

// Any result other than Finished pays nothing. The placement tells a rewarded video from an
// interstitial, which is only logged.
void AdScript::OnVideoNetFinish(const std::string& placement, tr::VideoNetResult result) {
  if (result != tr::VideoNetResult::Finished) return;
  if (placement == videoNetRewardedVideoAd) VideoSuccessEvent();
  else if (placement == videoNetVideoAd) tr::Log::Info("videonet interstitial watched to the end");
}

// Two handlers capture the director as a raw pointer, so it must be alive whenever the rewarded or
// closed event fires.
void AdScript::SubscribeRewardedEvents() {
  if (!rewardBasedVideo) return;
  tr::AdMobRewardedEvents& events = rewardBasedVideo->events;
  events.loaded = [] { tr::Log::Info("admob rewarded video loaded"); };
  events.failedToLoad = [](const std::string& error) { tr::Log::Info("admob rewarded video failed to load: " + error); };
  events.opening = [] { tr::Log::Info("admob rewarded video opening"); };
  events.started = [] { tr::Log::Info("admob rewarded video started"); };
  events.leavingApplication = [] { tr::Log::Info("admob rewarded video leaving the application"); };
  // Type and amount go to the log only; the reward handler is called without them.
  events.rewarded = [this](const std::string& type, double amount) {
    tr::Log::Info("admob rewarded " + std::to_string(amount) + " " + type);
    VideoSuccessEvent();
  };
  events.closed = [this] {
    // Has to be cleared first, or RequestRewardBasedVideo would return without loading.
    admobRewardedAdRequested = false;
    RequestRewardBasedVideo();
  };
}
