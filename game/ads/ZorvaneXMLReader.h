#pragma once
// The remote configuration: every value that steers advertising and the
// engagement prompts, taken from the document fetched at launch. Until a
// document is applied each value keeps its default (0, empty text, empty
// list); scene data may preset any of them. It lives on the loader's object
// for the whole run; `mee` is the live reader.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"

class ZorvaneXMLReader : public tr::Component {
  TR_COMPONENT(ZorvaneXMLReader)

 public:
  static ZorvaneXMLReader* mee;

  static inline const std::string kDefaultXmlName = "AdsetupXML.xml";

  // Where the document comes from (the app's setting, when it gives one) and
  // the plain file name its copy is saved under in the data folder.
  std::string XMLLink;
  std::string gameXmlName = kDefaultXmlName;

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

  // Fetches the document once; GetXmlData applies it when the fetch ends.
  void DownloadXmlFromServer();
  void GetXmlData(bool ok, const std::string& text);
  void downLoadMenuAdImg(std::string url);
  void downLoadExitAdImg(std::string url);
  void downLoad_MoreGames1_Img(std::string url);
  void downLoad_MoreGames2_Img(std::string url);
  void download_MoreGamesIcon_1(std::string url);
  void download_MoreGamesIcon_2(std::string url);
  void CheckForMenuScene();
  void CheckRateSharePopUp(int levelNumber);

  static constexpr float kMenuSceneDelay = 5;

  void Awake() override;

 private:
  enum class PictureTarget { MenuAd, ExitAd, MoreGames1, MoreGames2, Icon1, Icon2 };
  void DownloadPicture(const std::string& url, PictureTarget target);
  void PlacePicture(PictureTarget target, const tr::Sprite* picture);
  std::string SavedCopyName() const;
  // Shared with the download callbacks: a fetch that ends after the reader went finds it gone.
  std::shared_ptr<ZorvaneXMLReader*> self_;
};
