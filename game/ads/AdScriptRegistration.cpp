// What scene data, delayed calls, buttons and scripts reach of the director by name.
#include "game/ads/AdScript.h"
#include "platform/core/Register.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Each string is the key a value is looked up by and has to stay in step with the scene data; the
// member pointer beside it fixes the type. Renaming the C++ member alone leaves the key, and so
// the stored scenes, as they were.
void RegisterSettings(tr::Registrar<AdScript>& r) {
  r.Field("isTestingIds", &AdScript::isTestingIds);
  r.Field("admobID", &AdScript::admobID);
  r.Field("admobRewardedID", &AdScript::admobRewardedID);
  r.Field("videoNetID", &AdScript::videoNetID);
  r.Field("videoNetVideoAd", &AdScript::videoNetVideoAd);
  r.Field("videoNetRewardedVideoAd", &AdScript::videoNetRewardedVideoAd);
  r.Field("ironSourceID", &AdScript::ironSourceID);
  // Whole seconds. The waterfalls derive two waits from it: 35 gives 17 s from HalfDelay and 25 s
  // from the division by 1.4.
  r.Field("AdtoAdDelay", &AdScript::AdtoAdDelay);
  r.Field("menuAdDelay", &AdScript::menuAdDelay);
  r.Field("videoRewardCoins", &AdScript::videoRewardCoins);
  r.Field("storePagePrefix", &AdScript::storePagePrefix);
  r.Field("kestruneLink", &AdScript::kestruneLink);
  r.Field("velmoraLink", &AdScript::velmoraLink);
  r.Field("loadingPage", &AdScript::loadingPage);
  r.Field("MenuAd", &AdScript::MenuAd);
  r.Field("exitPopUp", &AdScript::exitPopUp);
  r.Field("ratePopup", &AdScript::ratePopup);
  r.Field("sharePopup", &AdScript::sharePopup);
  r.Field("moreGamesPopup", &AdScript::moreGamesPopup);
  r.Field("freeGiftPopUp", &AdScript::freeGiftPopUp);
  r.Field("internalAdPopup", &AdScript::internalAdPopup);
  r.Field("MenuAdImage", &AdScript::MenuAdImage);
  r.Field("ExitAdImage", &AdScript::ExitAdImage);
  r.Field("MoreGamesImg1", &AdScript::MoreGamesImg1);
  r.Field("MoreGamesImg2", &AdScript::MoreGamesImg2);
  r.Field("dummyMenuAd", &AdScript::dummyMenuAd);
  r.Field("dummyExitAd", &AdScript::dummyExitAd);
  r.Field("debugTxt", &AdScript::debugTxt);
}

// Values that change while the game runs. The AdMob objects, the queue of shown interstitials and
// the duplicate mark are not registered, so they can't be reached by name.
void RegisterState(tr::Registrar<AdScript>& r) {
  // Passes the address of the static pointer, not a director, so registering is valid while
  // `_instance` is still null.
  r.Instance(&AdScript::_instance);
  // These three flags belong to the class: a new director does not reset them, and whatever the
  // last one left is still in force.
  r.StaticField("shownIronSourceAlterToVideoNet", &AdScript::shownIronSourceAlterToVideoNet);
  r.StaticField("isIronSourceAdLoaded", &AdScript::isIronSourceAdLoaded);
  r.StaticField("isAdmobInterstitialAdLoaded", &AdScript::isAdmobInterstitialAdLoaded);
  r.Field("admobTimer", &AdScript::admobTimer);
  r.Field("istimerShowAd", &AdScript::istimerShowAd);
  r.Field("gameLink", &AdScript::gameLink);
  r.Field("gameName", &AdScript::gameName);
  r.Field("showAdFrom_Index", &AdScript::showAdFrom_Index);
  r.Field("requestOnlyOneTime", &AdScript::requestOnlyOneTime);
  r.Field("admobRewardedAdRequested", &AdScript::admobRewardedAdRequested);
  r.Field("isVideoNetAdsInitialized", &AdScript::isVideoNetAdsInitialized);
}

// The strings double as targets for Invoke. The waterfall code passes "RequestInterstitialAds",
// "DestroyAdmob" and "LoadIronSourceAd" as text, which the compiler can't check, so a key changed
// here must be changed at those calls too. RunActions is absent: page code calls it directly with
// its two arguments.
void RegisterOperations(tr::Registrar<AdScript>& r) {
  r.Op("ShowAd", &AdScript::ShowAd);
  // Returns a tr::Routine, as ShowInternalAd does, so its body is a coroutine and not a plain call
  // that finishes at once.
  r.Op("Timer", &AdScript::Timer);
  r.Op("ConvertToInt", &AdScript::ConvertToInt);
  r.Op("CheckTestIds", &AdScript::CheckTestIds);
  r.Op("InitializeAllAds", &AdScript::InitializeAllAds);
  r.Op("ShowMoreGames", &AdScript::ShowMoreGames);
  r.Op("ShowRatePopup", &AdScript::ShowRatePopup);
  r.Op("ShowSharePopup", &AdScript::ShowSharePopup);
  r.Op("ShowFreeGiftPopUp", &AdScript::ShowFreeGiftPopUp);
  r.Op("RateApp", &AdScript::RateApp);
  r.Op("Share", &AdScript::Share);
  r.Op("KestruneLink", &AdScript::KestruneLink);
  r.Op("VelmoraLink", &AdScript::VelmoraLink);
  r.Op("ShowToast", &AdScript::ShowToast);
  r.Op("CloseAllPopUps", &AdScript::CloseAllPopUps);
  r.Op("FacebookShareSDK", &AdScript::FacebookShareSDK);
  r.Op("FacebookInvite", &AdScript::FacebookInvite);
  r.Op("FBLogin", &AdScript::FBLogin);
  r.Op("FacebookLogOut", &AdScript::FacebookLogOut);
  r.Op("OpenMenuScene", &AdScript::OpenMenuScene);
  r.Op("CheckMenuAd", &AdScript::CheckMenuAd);
  r.Op("LoadNextScene", &AdScript::LoadNextScene);
  r.Op("ShowMenuAd", &AdScript::ShowMenuAd);
  r.Op("RequestInterstitialAds", &AdScript::RequestInterstitialAds);
  r.Op("ShowAdmobAdd", &AdScript::ShowAdmobAdd);
  r.Op("DestroyAdmob", &AdScript::DestroyAdmob);
  r.Op("LoadIronSourceAd", &AdScript::LoadIronSourceAd);
  r.Op("ShowIronSourceAd", &AdScript::ShowIronSourceAd);
  r.Op("ShowVideoNetAd", &AdScript::ShowVideoNetAd);
  r.Op("ShowInternalAd", &AdScript::ShowInternalAd);
  // None of the four interstitial waterfalls tests `istimerShowAd`, so calling one by name does
  // not consult the cooldown.
  r.Op("Priority_Admob", &AdScript::Priority_Admob);
  r.Op("Priority_VideoNet", &AdScript::Priority_VideoNet);
  r.Op("Priority_IronSourceAds", &AdScript::Priority_IronSourceAds);
  r.Op("Priority_InternalAds", &AdScript::Priority_InternalAds);
  r.Op("ShowRewardedVideo", &AdScript::ShowRewardedVideo);
  r.Op("ShowVideoNetRewardedAd", &AdScript::ShowVideoNetRewardedAd);
  r.Op("ShowAdmobRewardedAd", &AdScript::ShowAdmobRewardedAd);
  r.Op("RequestRewardBasedVideo", &AdScript::RequestRewardBasedVideo);
  r.Op("VideoSuccessEvent", &AdScript::VideoSuccessEvent);
  // Calling a rewarded waterfall directly leaves the rotation alone; only ShowRewardedVideo moves
  // `rewardedAdsOrder` on.
  r.Op("Priority_Admob_Reward", &AdScript::Priority_Admob_Reward);
  r.Op("Priority_VideoNet_Reward", &AdScript::Priority_VideoNet_Reward);
  r.Op("Priority_IronSource_Reward", &AdScript::Priority_IronSource_Reward);
}

}  // namespace

// `r` is the registrar the macro supplies; the three helpers fill the same one and don't depend on
// each other's order.
TR_REGISTER(AdScript, tr::Component) {
  RegisterSettings(r);
  RegisterState(r);
  RegisterOperations(r);
}
