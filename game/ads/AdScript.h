#pragma once
// The game's one advertising controller. Every screen tells it which page has
// just been shown (RunActions); from that, the configuration document and the
// run counters it decides whether to prepare a network, whether to attempt an
// interstitial a few seconds later and which analytics event to send. It owns
// the loading page, the menu advert, the exit popup and the engagement popups,
// offers the network test, store link, share and toast services, starts the
// three ad networks and runs the interstitial and rewarded waterfalls.
// It lives on the loader's object for the whole run; `_instance` is the live
// director, and callers skip it silently when it is absent.
#include <deque>
#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/services/AdNetworks.h"

namespace tr {
class Image;
class Object;
class Text;
}  // namespace tr

// Page values reported to the director.
enum class myPage : int {
  menu = 0,
  upgrade = 1,
  levelSelection = 2,
  inGame = 3,
  levelComplete = 4,
  levelFail = 5,
  PrelevelFail = 6,
  withoutChainLevelComplete = 7,
  withoutChainLevelFail = 8,
};

TR_ENUM(myPage, {"menu", 0}, {"upgrade", 1}, {"levelSelection", 2}, {"inGame", 3}, {"levelComplete", 4},
        {"levelFail", 5}, {"PrelevelFail", 6}, {"withoutChainLevelComplete", 7}, {"withoutChainLevelFail", 8})

class AdScript : public tr::Component, public tr::VideoNetListener {
  TR_COMPONENT(AdScript)

 public:
  static AdScript* _instance;
  // An ironSource-led attempt skips ironSource once after a VideoNet-led one showed it.
  static bool shownIronSourceAlterToVideoNet;
  // A load was started and its advert not yet shown; only showing clears these.
  static bool isIronSourceAdLoaded;
  static bool isAdmobInterstitialAdLoaded;

  // ---- Settings (scene values).
  bool isTestingIds = false;
  std::string admobID = "ca-app-pub-7310945682031467/4820917356";
  std::string admobRewardedID = "ca-app-pub-7310945682031467/9051824630";
  std::string videoNetID = "3904517";
  std::string videoNetVideoAd = "video";
  std::string videoNetRewardedVideoAd = "rewardedVideo";
  std::string ironSourceID = "a91c4e27d";
  int AdtoAdDelay = 0;      // seconds between interstitials; the document's "adDelay" overwrites it
  float menuAdDelay = 1.2f;  // seconds from opening the menu scene to the menu advert
  int videoRewardCoins = 500;  // shown on the free-gift label; not what a video pays
  // Store-page prefix of `gameLink`, and the two sister games' store pages.
  std::string storePagePrefix = "https://play.google.com/store/apps/details?id=";
  std::string kestruneLink = "https://play.google.com/store/apps/details?id=com.tetherrush.kestrune";
  std::string velmoraLink = "https://play.google.com/store/apps/details?id=com.tetherrush.velmora";

  tr::Object* loadingPage = nullptr;
  tr::Object* MenuAd = nullptr;
  tr::Object* exitPopUp = nullptr;
  tr::Object* ratePopup = nullptr;
  tr::Object* sharePopup = nullptr;
  tr::Object* moreGamesPopup = nullptr;
  tr::Object* freeGiftPopUp = nullptr;
  tr::Object* internalAdPopup = nullptr;
  tr::Image* MenuAdImage = nullptr;
  tr::Image* ExitAdImage = nullptr;
  tr::Image* MoreGamesImg1 = nullptr;
  tr::Image* MoreGamesImg2 = nullptr;
  const tr::Sprite* dummyMenuAd = nullptr;
  const tr::Sprite* dummyExitAd = nullptr;
  tr::Text* debugTxt = nullptr;

  // ---- Working state.
  int admobTimer = 0;         // seconds left of the interstitial cooldown
  bool istimerShowAd = true;  // no cooldown running: an interstitial may be attempted
  std::string gameLink;       // this app's store page
  std::string gameName;       // the app's product name
  int showAdFrom_Index = 0;   // the document's "showAdFromIndex" as an integer
  bool requestOnlyOneTime = false;
  bool admobRewardedAdRequested = false;
  bool isVideoNetAdsInitialized = false;
  std::shared_ptr<tr::AdMobRewardedVideo> rewardBasedVideo;
  std::shared_ptr<tr::AdMobInterstitial> interstitial;

  // ---- Page reaction and interstitial gate.
  void RunActions(myPage currentPage, int levelNo);
  void ShowAd();
  tr::Routine Timer();
  void ConvertToInt();
  void CheckTestIds();
  void InitializeAllAds();
  void InitIronSourceIds();

  // ---- Popups and services used across the game.
  void ShowMoreGames();
  void ShowRatePopup();
  void ShowSharePopup();
  void ShowFreeGiftPopUp();
  void RateApp();
  void Share();
  void KestruneLink();
  void VelmoraLink();
  void ShowToast(std::string text);
  bool InternetRechability() const;
  void CloseAllPopUps();
  void FacebookShareSDK();
  void FacebookInvite();
  void FBLogin();
  void FacebookLogOut();

  // ---- Leaving the loader: menu advert sequence; back key.
  void OpenMenuScene();
  void CheckMenuAd();
  void LoadNextScene();
  void ShowMenuAd();

  // ---- Interstitial waterfall.
  void RequestInterstitialAds();
  void ShowAdmobAdd();
  void DestroyAdmob();
  void LoadIronSourceAd();
  void ShowIronSourceAd();
  void ShowVideoNetAd();
  tr::Routine ShowInternalAd(float delay);
  void Priority_Admob();
  void Priority_VideoNet();
  void Priority_IronSourceAds();
  void Priority_InternalAds();

  // ---- Rewarded video.
  void ShowRewardedVideo();
  void ShowVideoNetRewardedAd();
  void ShowAdmobRewardedAd();
  void RequestRewardBasedVideo();
  void VideoSuccessEvent();
  void Priority_Admob_Reward();
  void Priority_VideoNet_Reward();
  void Priority_IronSource_Reward();

  // ---- Hooks.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnVideoNetFinish(const std::string& placement, tr::VideoNetResult result) override;

 private:
  bool IsDuplicate() const;
  void StartVideoNet();
  void PrepareNetworks();
  void LeadWith(int network);
  tr::AdNetworks* Networks() const;
  void SendProgression(const std::string& status, const std::string& text) const;
  void ScheduleAdAfter(float seconds);
  void SubscribeIronSourceEvents();
  void SubscribeRewardedEvents();
  bool AdmobInterstitialReady() const;
  bool IronSourceInterstitialReady() const;
  float HalfDelay() const;
  void RequestInterstitialAfterDelayOver14();
  bool AdmobRewardedReady() const;
  bool IronSourceRewardedReady() const;
  void ShowIronSourceRewarded();
  bool VideoNetReady(const std::string& placement) const;
  bool HouseAdvertReady() const;
  void ShowHouseAdvertAfter(float seconds);
  void BackKey();
  // The AdMob objects shown, oldest first: each show's destroy 10 s later
  // takes the one it showed, whatever was requested since.
  std::deque<std::shared_ptr<tr::AdMobInterstitial>> shownInterstitials_;
  bool duplicate_ = false;  // a second director, on its way out
};
