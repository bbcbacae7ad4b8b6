#include "game/ads/AdScript.h"

#include "platform/core/Register.h"

AdScript* AdScript::_instance = nullptr;
bool AdScript::shownIronSourceAlterToVideoNet = false;
bool AdScript::isIronSourceAdLoaded = false;
bool AdScript::isAdmobInterstitialAdLoaded = false;

void AdScript::Awake() { _instance = this; }
void AdScript::Start() {}
void AdScript::Update() {}
void AdScript::OnDestroy() {}
void AdScript::OnApplicationPause(bool) {}
void AdScript::OnVideoNetFinish(const std::string&, tr::VideoNetResult) {}
void AdScript::RunActions(myPage, int) {}
void AdScript::ShowAd() {}
tr::Routine AdScript::Timer() { co_return; }
void AdScript::ConvertToInt() {}
void AdScript::CheckTestIds() {}
void AdScript::InitializeAllAds() {}
void AdScript::InitIronSourceIds() {}
void AdScript::OpenMenuScene() {}
void AdScript::CheckMenuAd() {}
void AdScript::LoadNextScene() {}
void AdScript::ShowMenuAd() {}
void AdScript::RequestInterstitialAds() {}
void AdScript::ShowAdmobAdd() {}
void AdScript::DestroyAdmob() {}
void AdScript::LoadIronSourceAd() {}
void AdScript::ShowIronSourceAd() {}
void AdScript::ShowVideoNetAd() {}
tr::Routine AdScript::ShowInternalAd(float) { co_return; }
void AdScript::Priority_Admob() {}
void AdScript::Priority_VideoNet() {}
void AdScript::Priority_IronSourceAds() {}
void AdScript::Priority_InternalAds() {}
void AdScript::ShowRewardedVideo() {}
void AdScript::ShowVideoNetRewardedAd() {}
void AdScript::ShowAdmobRewardedAd() {}
void AdScript::RequestRewardBasedVideo() {}
void AdScript::VideoSuccessEvent() {}
void AdScript::Priority_Admob_Reward() {}
void AdScript::Priority_VideoNet_Reward() {}
void AdScript::Priority_IronSource_Reward() {}

TR_REGISTER(AdScript, tr::Component) {
  r.Instance(&AdScript::_instance);
  r.StaticField("shownIronSourceAlterToVideoNet", &AdScript::shownIronSourceAlterToVideoNet);
  r.StaticField("isIronSourceAdLoaded", &AdScript::isIronSourceAdLoaded);
  r.StaticField("isAdmobInterstitialAdLoaded", &AdScript::isAdmobInterstitialAdLoaded);
  r.Op("ShowToast", &AdScript::ShowToast);
  r.Op("RateApp", &AdScript::RateApp);
  r.Op("Share", &AdScript::Share);
  r.Op("ShowRatePopup", &AdScript::ShowRatePopup);
  r.Op("ShowSharePopup", &AdScript::ShowSharePopup);
  r.Op("ShowFreeGiftPopUp", &AdScript::ShowFreeGiftPopUp);
}
