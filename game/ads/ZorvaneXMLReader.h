#pragma once
// The remote configuration: every value that steers advertising and the
// engagement prompts, taken from the document fetched at launch. Until a
// document is applied each value keeps its default (0, empty text, empty
// list); scene data may preset any of them. It lives on the loader's object
// for the whole run; `mee` is the live reader.
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"

class ZorvaneXMLReader : public tr::Component {
  TR_COMPONENT(ZorvaneXMLReader)

 public:
  static ZorvaneXMLReader* mee;

  // Where the document comes from and the name its copy is saved under.
  std::string XMLLink = "https://config.tetherrush.games/AdsetupXML.xml";
  std::string gameXmlName = "AdsetupXML.xml";

  std::string MenuAdImageUrl;
  std::string MenuAdImageLink;
  std::string ExitAdImageUrl;
  std::string ExitAdImageLink;
  int MenuAdActive = 0;  // 1: menu advert after loading, back key opens the exit popup
  int AdsActive = 0;
  float LC_delay = 0;  // seconds from a level-complete page's report to the interstitial
  float LF_Delay = 0;
  int moreGamesIconsActive = 0;
  int internalAdsActive = 0;
  int InternalAdsShowFromXML = 0;
  std::string OneSignalId;

  // Each list is kept as the document's text beside its numbers.
  std::string RateLevelNum;
  std::vector<float> RateData;
  std::string RateDescriptionText;
  std::string AdsOrderValue;
  std::vector<float> adsOrderData;
  std::string RewardedAdsOrderValue;
  std::vector<float> rewardedAdsOrderData;
  std::string internalAdsOrderValue;
  std::vector<int> internalAdsOrderData;
  std::string ShareLevelNum;
  std::vector<float> ShareData;
  std::string ShareDescriptionText;
  std::string showAdFromIndex;  // an integer as text; the ad director converts it

  std::string MoreGamesImgUrl1;
  std::string MoreGamesImgUrl2;
  std::string MoreGamesImgLink1;
  std::string MoreGamesImgLink2;
  std::string moreGamesIconUrl_1;
  std::string moreGamesIconLink_1;
  std::string moreGamesIconUrl_2;
  std::string moreGamesIconLink_2;
  const tr::Sprite* moreGamesIcon1Sprite = nullptr;
  const tr::Sprite* moreGamescon2Sprite = nullptr;

  void Awake() override;
};
