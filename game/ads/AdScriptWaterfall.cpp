// The interstitial waterfalls: the network the order list names leads, the
// others follow in a fixed order, and the first one ready is shown. Loads
// and requests are started here too, so a network is ready at a later
// attempt. Every SDK event here is a log line only.
#include "game/ads/AdScript.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace {

void LogEvent(const std::string& text) { tr::Log::Info(text); }

}  // namespace

// `interstitial` stays null until the first request, and afterwards may exist without being
// loaded; Priority_Admob treats the two cases differently.
bool AdScript::AdmobInterstitialReady() const { return interstitial && interstitial->IsLoaded(); }

// Serves both kinds of VideoNet advert: callers pass the interstitial or the rewarded placement.
bool AdScript::VideoNetReady(const std::string& placement) const {
  tr::AdNetworks* networks = Networks();
  return networks && networks->VideoNet().IsReady(placement);
}

bool AdScript::IronSourceInterstitialReady() const {
  tr::AdNetworks* networks = Networks();
  return networks && networks->IronSource().IsInterstitialReady();
}

// Needs exactly 1 in the document; with no document there is no house advert. Whether the popup
// object exists is checked later, in ShowInternalAd.
bool AdScript::HouseAdvertReady() const {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  return config && config->internalAdsActive == 1;
}

void AdScript::ShowHouseAdvertAfter(float seconds) { StartCoroutine(ShowInternalAd(seconds)); }

// `AdtoAdDelay` divided by 1.4 as a decimal number.
void AdScript::RequestInterstitialAfterDelayOver14() {
  // The cast makes this a decimal division: 30 gives about 21.4 s. The text must match the
  // registered operation name.
  Invoke("RequestInterstitialAds", static_cast<float>(AdtoAdDelay) / 1.4f);
}

// Half of `AdtoAdDelay` in whole seconds, rounded toward zero.
float AdScript::HalfDelay() const { return static_cast<float>(AdtoAdDelay / 2); }

// Does nothing without networks or a connection, or while an earlier request is still unshown.
// That makes the delayed calls to it harmless when they overlap: the first builds the object, the
// rest return.
void AdScript::RequestInterstitialAds() {
  tr::AdNetworks* networks = Networks();
  if (!networks || !InternetRechability() || isAdmobInterstitialAdLoaded) return;
  // Replaces the previous object. One already shown stays alive through `shownInterstitials_`
  // until its own destroy.
  interstitial = networks->AdMob().CreateInterstitial(admobID);
  tr::AdMobInterstitialEvents& events = interstitial->events;
  events.loaded = [] { LogEvent("admob interstitial loaded"); };
  events.failedToLoad = [](const std::string& error) { LogEvent("admob interstitial failed to load: " + error); };
  events.opening = [] { LogEvent("admob interstitial opening"); };
  events.closed = [] { LogEvent("admob interstitial closed"); };
  events.closedAgain = [] { LogEvent("admob interstitial closed (second handler)"); };
  events.leavingApplication = [] { LogEvent("admob interstitial leaving the application"); };
  // Handlers are attached before this, so an event raised during loading finds them in place.
  interstitial->LoadAd();
  isAdmobInterstitialAdLoaded = true;
  requestOnlyOneTime = true;
}

void AdScript::ShowAdmobAdd() {
  if (interstitial) {
    interstitial->Show();
    shownInterstitials_.push_back(interstitial);
    // Every show waits the same 10 s, so destroys come in the order of shows: adverts shown at 0 s
    // and 8 s go at 10 s and 18 s, each from the front of the queue.
    Invoke("DestroyAdmob", 10);
  }
  // Reopens RequestInterstitialAds, which refuses while this is set.
  isAdmobInterstitialAdLoaded = false;
}

void AdScript::DestroyAdmob() {
  if (shownInterstitials_.empty()) return;
  shownInterstitials_.front()->Destroy();
  shownInterstitials_.pop_front();
}

// The flag means a load was started, not that it finished; readiness is asked of the SDK in
// IronSourceInterstitialReady.
void AdScript::LoadIronSourceAd() {
  tr::AdNetworks* networks = Networks();
  if (!networks || isIronSourceAdLoaded) return;
  networks->IronSource().LoadInterstitial();
  isIronSourceAdLoaded = true;
}

void AdScript::ShowIronSourceAd() {
  if (tr::AdNetworks* networks = Networks()) networks->IronSource().ShowInterstitial();
  isIronSourceAdLoaded = false;
}

void AdScript::ShowVideoNetAd() {
  if (tr::AdNetworks* networks = Networks()) networks->VideoNet().Show(videoNetVideoAd);
}

// The wait comes first and the popup is tested after it, so the pointer is read as it stands when
// the delay ends.
tr::Routine AdScript::ShowInternalAd(float delay) {
  co_await tr::WaitForSeconds(delay);
  if (internalAdPopup) internalAdPopup->SetActive(true);
}

// Handles three states: no AdMob object yet, one that is loaded, and one that is not loaded.
void AdScript::Priority_Admob() {
  if (!interstitial) {
    // Scheduled ahead of the checks because each of them returns; AdMob is thus requested
    // whichever network fills this attempt.
    RequestInterstitialAfterDelayOver14();
    if (VideoNetReady(videoNetVideoAd)) return ShowVideoNetAd();
    if (IronSourceInterstitialReady()) return ShowIronSourceAd();
    LoadIronSourceAd();
    if (HouseAdvertReady()) ShowHouseAdvertAfter(2);
    return;
  }
  if (AdmobInterstitialReady()) {
    ShowAdmobAdd();
    if (!VideoNetReady(videoNetVideoAd)) {
      LoadIronSourceAd();
      // The repeat has no effect while the load just started is still unshown; it loads anew if an
      // ironSource advert was shown in the meantime.
      Invoke("LoadIronSourceAd", HalfDelay());
    }
    return;
  }
  if (VideoNetReady(videoNetVideoAd)) return ShowVideoNetAd();
  if (HouseAdvertReady()) ShowHouseAdvertAfter(1);
}

void AdScript::Priority_VideoNet() {
  if (VideoNetReady(videoNetVideoAd)) return ShowVideoNetAd();
  if (IronSourceInterstitialReady()) {
    ShowIronSourceAd();
    // Makes the next ironSource-led attempt pass over ironSource, so that network does not lead
    // straight after standing in here.
    shownIronSourceAlterToVideoNet = true;
    Invoke("RequestInterstitialAds", HalfDelay());
    return;
  }
  if (HouseAdvertReady()) ShowHouseAdvertAfter(0);
}

void AdScript::Priority_IronSourceAds() {
  if (IronSourceInterstitialReady() && !shownIronSourceAlterToVideoNet) {
    ShowIronSourceAd();
    const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
    // AdMob is requested for later only when the document is absent or has house adverts at 0.
    if (!config || config->internalAdsActive == 0) Invoke("RequestInterstitialAds", HalfDelay());
    return;
  }
  // Cleared on the way through, so the skip lasts one attempt: after a VideoNet-led show of
  // ironSource, the next ironSource-led attempt falls through to here and the one after may show
  // it again.
  shownIronSourceAlterToVideoNet = false;
  if (interstitial) {
    if (AdmobInterstitialReady()) return ShowAdmobAdd();
    if (VideoNetReady(videoNetVideoAd)) return ShowVideoNetAd();
  }
  if (HouseAdvertReady()) ShowHouseAdvertAfter(1);
}

// The house advert leads, and when active it ends the attempt. Unlike the other waterfalls, this
// one starts no load or request.
void AdScript::Priority_InternalAds() {
  if (HouseAdvertReady()) return ShowHouseAdvertAfter(1);
  if (AdmobInterstitialReady()) return ShowAdmobAdd();
  if (VideoNetReady(videoNetVideoAd)) ShowVideoNetAd();
}

// Networks() must be non-null when this is called, since the result is dereferenced at once.
void AdScript::SubscribeIronSourceEvents() {
  tr::IronSourceSdk& iron = Networks()->IronSource();
  tr::IronSourceInterstitialEvents& inter = iron.interstitialEvents;
  inter.ready = [] { LogEvent("ironsource interstitial ready"); };
  inter.loadFailed = [](const std::string& error) { LogEvent("ironsource interstitial load failed: " + error); };
  inter.showSucceeded = [] { LogEvent("ironsource interstitial show succeeded"); };
  inter.showFailed = [](const std::string& error) { LogEvent("ironsource interstitial show failed: " + error); };
  inter.clicked = [] { LogEvent("ironsource interstitial clicked"); };
  inter.opened = [] { LogEvent("ironsource interstitial opened"); };
  inter.closed = [] { LogEvent("ironsource interstitial closed"); };
  tr::IronSourceRewardedEvents& rewarded = iron.rewardedEvents;
  rewarded.opened = [] { LogEvent("ironsource rewarded video opened"); };
  rewarded.closed = [] { LogEvent("ironsource rewarded video closed"); };
  rewarded.availabilityChanged = [](bool available) {
    LogEvent(std::string("ironsource rewarded video ") + (available ? "available" : "unavailable"));
  };
  rewarded.started = [] { LogEvent("ironsource rewarded video started"); };
  rewarded.ended = [] { LogEvent("ironsource rewarded video ended"); };
  // Unlike the handlers around it, this one does more than log: it pays the reward through
  // VideoSuccessEvent, and so needs the director alive when it fires.
  rewarded.rewarded = [this](const std::string& name, int amount) {
    LogEvent("ironsource rewarded " + std::to_string(amount) + " " + name);
    VideoSuccessEvent();
  };
  rewarded.showFailed = [](int code, const std::string& description) {
    LogEvent("ironsource rewarded video show failed: " + std::to_string(code) + " " + description);
  };
  rewarded.clicked = [] { LogEvent("ironsource rewarded video clicked"); };
}
