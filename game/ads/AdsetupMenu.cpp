/*
 * Runs single advert operations for buttons to call. The show operations forward to the live
 * AdScript, and each tests AdScript::_instance first, so a press without a director shows no
 * advert. The two Admob operations also write a status text, while the IronSource ones stay inside
 * this class and call no advert service. TR_REGISTER ties each method to a string name, so a
 * renamed method needs its string checked too.
 */
#include "game/ads/AdsetupMenu.h"

#include <string>

#include "game/ads/AdScript.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/ui/Text.h"

namespace {

// Replaces the previous status instead of adding to it. Without a director, or with no text widget
// in debugTxt, the message is dropped.
void Status(const std::string& text) {
  if (AdScript::_instance && AdScript::_instance->debugTxt) AdScript::_instance->debugTxt->text = text;
}

}  // namespace

// Only the status line: the request itself is the gate's and the waterfall's to make.
void AdsetupMenu::RequestAdmobInterstial() { Status("admob requested : "); }

void AdsetupMenu::ShowAdmobInterstial() {
  Status("show admob ad ");
  if (AdScript::_instance) AdScript::_instance->ShowAd();
}

void AdsetupMenu::ShowVideoNetAd() {
  if (AdScript::_instance) AdScript::_instance->ShowVideoNetAd();
}

void AdsetupMenu::ShowVideoNetRewardedAd() {
  if (AdScript::_instance) AdScript::_instance->ShowVideoNetRewardedAd();
}

void AdsetupMenu::LoadIronSource() { tr::Log::Info("ad set-up: load ironsource"); }
void AdsetupMenu::ShowIronSource() { tr::Log::Info("ad set-up: show ironsource"); }
void AdsetupMenu::InitializeIronSourceIds() {}
void AdsetupMenu::ValidateIronSourceAd() {}
void AdsetupMenu::ShowIronSourceRewardedVideo() {}

TR_REGISTER(AdsetupMenu, tr::Component) {
  r.Op("RequestAdmobInterstial", &AdsetupMenu::RequestAdmobInterstial);
  r.Op("ShowAdmobInterstial", &AdsetupMenu::ShowAdmobInterstial);
  r.Op("ShowVideoNetAd", &AdsetupMenu::ShowVideoNetAd);
  r.Op("ShowVideoNetRewardedAd", &AdsetupMenu::ShowVideoNetRewardedAd);
  r.Op("LoadIronSource", &AdsetupMenu::LoadIronSource);
  r.Op("ShowIronSource", &AdsetupMenu::ShowIronSource);
  r.Op("InitializeIronSourceIds", &AdsetupMenu::InitializeIronSourceIds);
  r.Op("ValidateIronSourceAd", &AdsetupMenu::ValidateIronSourceAd);
  r.Op("ShowIronSourceRewardedVideo", &AdsetupMenu::ShowIronSourceRewardedVideo);
}
