// The director's life: creation, start-up of the networks, the page
// reaction, the interstitial gate and its cooldown, leaving the loader
// through the menu advert, and the back key.
#include "game/ads/AdScript.h"

#include <algorithm>

#include "game/ads/AdOrder.h"
#include "game/ads/ConfigNumbers.h"
#include "game/ads/ZorvaneXMLReader.h"
#include "game/state/GameEnumsData.h"
#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

AdScript* AdScript::_instance = nullptr;
bool AdScript::shownIronSourceAlterToVideoNet = false;
bool AdScript::isIronSourceAdLoaded = false;
bool AdScript::isAdmobInterstitialAdLoaded = false;

namespace {

constexpr int kMenuSceneIndex = 1;
constexpr float kMenuAdWaitSeconds = 8;

bool HasPicture(const tr::Image* image) { return image && image->sprite; }

}  // namespace

// Null when the running services include no ad networks, so callers check before use.
tr::AdNetworks* AdScript::Networks() const { return tr::Services::Current().ads.get(); }

void AdScript::SendProgression(const std::string& status, const std::string& text) const {
  if (tr::AnalyticsService* analytics = tr::Services::Current().analytics.get()) analytics->Progression(status, {text});
}

// A second loader start would make a second director fighting the first over
// every page: the newcomer and its object go, the first one stays.
bool AdScript::IsDuplicate() const { return _instance && _instance != this && !_instance->IsDestroyed(); }

void AdScript::Awake() {
  if (IsDuplicate()) {
    tr::Log::Warn("a second ad director was created; it is removed and the first one kept");
    // Start and OnDestroy read this flag: the newcomer must neither set up the networks again nor,
    // on its way out, detach the listeners of the director that stays.
    duplicate_ = true;
    tr::CurrentWorld().Destroy(&gameObject());
    return;
  }
  _instance = this;
  CloseAllPopUps();
  const tr::AppService* app = tr::Services::Current().app.get();
  gameLink = storePagePrefix + (app ? app->PackageIdentifier() : std::string());
  if (loadingPage) loadingPage->SetActive(true);
  tr::Log::Info("analytics started");
}

void AdScript::Start() {
  if (duplicate_) return;
  tr::AdNetworks* networks = Networks();
  if (networks) networks->AdMob().Initialize([] { tr::Log::Info("admob: initialised"); });
  const tr::AppService* app = tr::Services::Current().app.get();
  gameName = app ? app->ProductName() : std::string();
  for (const std::string* key : {&GameEnumsData::isFbLike, &GameEnumsData::isShare, &GameEnumsData::isSubscribe}) {
    // Written only when missing, so an answer saved in an earlier run survives.
    if (!tr::Store().HasKey(*key)) tr::Store().SetString(*key, "false");
  }
  if (networks) {
    // Subscribed before the network is initialised, so that an event raised during initialisation
    // already finds its handler.
    SubscribeIronSourceEvents();
    InitIronSourceIds();
  }
  // The gate starts open: the first attempt that passes the other checks does not wait for a
  // cooldown.
  istimerShowAd = true;
  admobTimer = AdtoAdDelay;
  if (tr::AnalyticsService* analytics = tr::Services::Current().analytics.get()) {
    analytics->Progression("Start", {"AdscriptScene", "GameOpened"});
  }
}

// The networks outlive the director: nothing of theirs may call it afterwards.
void AdScript::OnDestroy() {
  tr::AdNetworks* networks = Networks();
  if (!networks || duplicate_) return;
  networks->VideoNet().SetListener(nullptr);
  networks->IronSource().rewardedEvents = {};
  if (rewardBasedVideo) rewardBasedVideo->events = {};
}

// Needs Networks() to be non-null, which Start checks before calling.
void AdScript::InitIronSourceIds() {
  tr::IronSourceSdk& iron = Networks()->IronSource();
  iron.Init(ironSourceID, tr::IronSourceUnit::RewardedVideo);
  iron.Init(ironSourceID, tr::IronSourceUnit::Interstitial);
  iron.SetClientSideCallbacks(true);
  tr::Log::Info("ironsource: advertiser id " + iron.AdvertiserId());
  iron.ValidateIntegration();
}

// Turns a page change into ad work and an analytics event. The menu page sets up, the in-game page
// gets a network ready, and the level-end pages schedule the attempt itself, after the document's
// delay or at once without a document.
void AdScript::RunActions(myPage currentPage, int levelNo) {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  std::string level = std::to_string(levelNo);
  switch (currentPage) {
    case myPage::menu:
      ConvertToInt();
      // Has to run before StartVideoNet, which reads the video network's id and would otherwise
      // start with the one this replaces.
      CheckTestIds();
      // The flag keeps later visits to the menu from subscribing to the rewarded events a second
      // time.
      if (!isVideoNetAdsInitialized) StartVideoNet();
      SendProgression("Start", "My_Menu" + level);
      break;
    case myPage::upgrade: SendProgression("Start", "My_Upgrade" + level); break;
    case myPage::levelSelection: SendProgression("Start", "My_Levelselection" + level); break;
    case myPage::inGame:
      PrepareNetworks();
      SendProgression("Start", "My_InGame" + level);
      break;
    case myPage::levelComplete:
      ScheduleAdAfter(config ? config->LC_delay : 0);
      SendProgression("Complete", "My_LevelComplete" + level);
      break;
    case myPage::levelFail:
      ScheduleAdAfter(config ? config->LF_Delay : 0);
      SendProgression("Fail", "My_LevelFail" + level);
      break;
    case myPage::PrelevelFail: SendProgression("Fail", "My_PreLevelFail" + level); break;
    case myPage::withoutChainLevelComplete:
      ScheduleAdAfter(config ? config->LC_delay : 0);
      if (ZorvaneXMLReader::mee) ZorvaneXMLReader::mee->CheckRateSharePopUp(levelNo);
      SendProgression("Complete", "My_LevelCompleteWithoutChain" + level);
      break;
    case myPage::withoutChainLevelFail:
      ScheduleAdAfter(config ? config->LF_Delay : 0);
      SendProgression("Fail", "My_LevelFailWithoutChain" + level);
      break;
    default: tr::Log::Debug("page " + std::to_string(static_cast<int>(currentPage)) + " has no ad reaction");
  }
}

void AdScript::StartVideoNet() {
  if (tr::AdNetworks* networks = Networks()) {
    networks->VideoNet().SetListener(this);
    networks->VideoNet().Initialize(videoNetID, isTestingIds);
    rewardBasedVideo = networks->AdMob().RewardedVideo();
    SubscribeRewardedEvents();
  }
  isVideoNetAdsInitialized = true;
}

// ShowAd is named by a string, so renaming the method means changing it here too. A negative delay
// counts as none.
void AdScript::ScheduleAdAfter(float seconds) { Invoke("ShowAd", std::max(0.0f, seconds)); }

// Sets the threshold that ShowAd and PrepareNetworks compare the attempt counter with. Without a
// document it is 0.
void AdScript::ConvertToInt() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  showAdFrom_Index = config ? ConfigNumbers::IntOr(config->showAdFromIndex, 0) : 0;
}

void AdScript::CheckTestIds() {
  if (!isTestingIds) return;
  admobID = "ca-app-pub-0000000000000000/1000000001";
  admobRewardedID = "ca-app-pub-0000000000000000/1000000002";
  videoNetID = "1000001";
  ironSourceID = "0000000aa";
  ShowToast("These are all testing ids..Please turn of testing mode");
}

// The network the next interstitial attempt leads with gets ready for it.
void AdScript::PrepareNetworks() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  if (!config) return;
  bool leadsWithAdMob = AdOrder::Is(config->adsOrderData, GameEnumsData::adsOrder, AdOrder::kAdMob);
  // While requestOnlyOneTime is false, a request also needs the attempt counter to have reached
  // the threshold; afterwards leading with AdMob is enough.
  if (!requestOnlyOneTime) {
    if (leadsWithAdMob && GameEnumsData::showAdFromIndex >= showAdFrom_Index) InitializeAllAds();
  } else if (leadsWithAdMob) {
    RequestInterstitialAds();
  }
  if (AdOrder::Is(config->adsOrderData, GameEnumsData::adsOrder, AdOrder::kIronSource)) LoadIronSourceAd();
}

void AdScript::InitializeAllAds() {
  if (!InternetRechability()) return;
  RequestInterstitialAds();
  // A cooldown that is already running starts over from its full length, because Timer counts this
  // same field down.
  admobTimer = AdtoAdDelay;
}

// The gate every scheduled interstitial passes: connection and attempt threshold first, then the
// cooldown, then the network at the current order position. An attempt stopped by the cooldown
// leaves both the counter and the position as they were.
void AdScript::ShowAd() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  if (config) tr::Log::Info("interstitial gate, AdsActive " + std::to_string(config->AdsActive));
  // With a threshold of 2 and the counter at 0, two attempts only raise the counter and the third
  // goes on. An attempt made offline raises it as well.
  if (!InternetRechability() || GameEnumsData::showAdFromIndex < showAdFrom_Index) {
    GameEnumsData::showAdFromIndex += 1;
    return;
  }
  if (!istimerShowAd) return;
  // Closed before Timer starts, so a second attempt cannot start another countdown on the same
  // field and make it run twice as fast.
  istimerShowAd = false;
  StartCoroutine(Timer());
  std::optional<int> lead = config ? AdOrder::At(config->adsOrderData, GameEnumsData::adsOrder) : std::nullopt;
  if (lead) LeadWith(*lead);
  else tr::Log::Info("no network at interstitial order position " + std::to_string(GameEnumsData::adsOrder));
  // The position moves on whether or not a network was named, so an empty or unknown entry cannot
  // block the ones after it. It runs 0, 1, 2, 3 and back to 0.
  GameEnumsData::adsOrder += 1;
  if (GameEnumsData::adsOrder >= 4) GameEnumsData::adsOrder = 0;
}

void AdScript::LeadWith(int network) {
  switch (network) {
    case AdOrder::kAdMob: Priority_Admob(); break;
    case AdOrder::kVideoNet: Priority_VideoNet(); break;
    case AdOrder::kIronSource: Priority_IronSourceAds(); break;
    case AdOrder::kHouseAdvert: Priority_InternalAds(); break;
    // Takes the -1 that AdOrder::At returns for a value that is not whole, as well as codes such
    // as 7.
    default: tr::Log::Info("interstitial order value " + std::to_string(network) + " names no network");
  }
}

// Reopens the gate after about AdtoAdDelay seconds and refills the field for the next countdown.
// Because it waits before it checks, a delay of 0 still keeps the gate closed for one second.
tr::Routine AdScript::Timer() {
  for (;;) {
    co_await tr::WaitForSeconds(1);
    admobTimer -= 1;
    if (admobTimer <= 0) {
      istimerShowAd = true;
      admobTimer = AdtoAdDelay;
      co_return;
    }
  }
}

void AdScript::OpenMenuScene() {
  if (loadingPage) loadingPage->SetActive(false);
  if (tr::SceneManager* scenes = tr::SceneManager::Current()) scenes->LoadScene(kMenuSceneIndex);
}

// Leaves the loader at once when the menu advert has its picture. Otherwise it waits the full
// eight seconds and then goes on with or without one, so a failed download cannot hold the player
// there.
void AdScript::CheckMenuAd() {
  if (HasPicture(MenuAdImage)) LoadNextScene();
  else Invoke("LoadNextScene", kMenuAdWaitSeconds);
}

void AdScript::LoadNextScene() {
  OpenMenuScene();
  // The delayed call belongs to this director, so it has to outlive the scene change for the
  // advert to appear.
  Invoke("ShowMenuAd", menuAdDelay);
}

void AdScript::ShowMenuAd() {
  if (MenuAdImage && !MenuAdImage->sprite) {
    MenuAdImage->sprite = dummyMenuAd;
    MenuAdImage->SetColor(tr::Color::White());
  }
  if (MenuAd) MenuAd->SetActive(true);
}

void AdScript::Update() {
  if (tr::Input::GetKeyDown(tr::Key::Back)) BackKey();
}

void AdScript::BackKey() {
  const ZorvaneXMLReader* config = ZorvaneXMLReader::mee;
  // The exit page needs a document with MenuAdActive at 1 and a connection; without them the key
  // does nothing here.
  if (!config || config->MenuAdActive != 1 || !InternetRechability()) return;
  if (exitPopUp) exitPopUp->SetActive(true);
  if (ExitAdImage && !ExitAdImage->sprite) ExitAdImage->sprite = dummyExitAd;
}

void AdScript::OnApplicationPause(bool paused) {
  // Passes on both pausing and resuming, as the flag tells the network which one it is.
  if (tr::AdNetworks* networks = Networks()) networks->IronSource().OnApplicationPause(paused);
}
