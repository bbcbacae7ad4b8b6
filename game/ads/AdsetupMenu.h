#pragma once
// A tester's buttons that fire single advert operations of the director and
// write a status line into its diagnostics text.
#include "platform/core/Component.h"

class AdsetupMenu : public tr::Component {
  TR_COMPONENT(AdsetupMenu)

 public:
  void RequestAdmobInterstial();
  void ShowAdmobInterstial();
  void ShowVideoNetAd();
  void ShowVideoNetRewardedAd();
  void LoadIronSource();
  void ShowIronSource();
  void InitializeIronSourceIds();
  void ValidateIronSourceAd();
  void ShowIronSourceRewardedVideo();
};
